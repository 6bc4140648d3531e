// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowsteps.h"

#include "calcwindow.h"
#include "uitestfixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QTest>
#include <QWindow>

#include <iterator>

namespace {

// The keyboard's keys beyond the keypad's own shortcuts (which the keys
// give, see addShortcutRows()), one row each in QKeySequence's portable
// text; a key the window learns is one more line here, at the end, marked
// Box where it opens a box or dialog. Ctrl+Q is left out: it ends the
// program.
constexpr WindowSteps::Opens Nothing = WindowSteps::Nothing;
constexpr WindowSteps::Opens Box = WindowSteps::Box;
const struct
{
    const char *keys;
    WindowSteps::Opens opens;
} keyboardKeys[] = {
    // The keypad's Enter, the other way to type "=", the clear keys.
    {"Return", Nothing}, {"=", Nothing}, {"Num+Enter", Nothing}, {"Escape", Nothing}, {"Delete", Nothing},
    {"Backspace", Nothing},
    // The numeric keypad's keys, which carry its mark, and both commas.
    {"Num+1", Nothing}, {"Num+.", Nothing}, {"Num+,", Nothing}, {",", Nothing}, {"Num++", Nothing},
    {"Num+-", Nothing}, {"Num+*", Nothing}, {"Num+/", Nothing},
    // Taking the history's numbers back, and its own navigation keys.
    {"Up", Nothing}, {"Down", Nothing}, {"Left", Nothing}, {"Right", Nothing}, {"Home", Nothing},
    {"End", Nothing}, {"PgUp", Nothing}, {"PgDown", Nothing},
    // Through the window, and Space on the key reached.
    {"Tab", Nothing}, {"Shift+Tab", Nothing}, {"Space", Nothing},
    // The View menu and its shortcuts, the tape's menu.
    {"F10", Nothing}, {"Alt+V", Nothing}, {"Ctrl+T", Nothing}, {"Ctrl+S", Nothing}, {"Menu", Nothing},
    {"Shift+F10", Nothing},
    // Copy and paste.
    {"Ctrl+C", Nothing}, {"Ctrl+V", Nothing},
    // Undo, Redo both ways, and the editor of a typed number, whose text
    // the keys after it type, Return corrects and Escape leaves.
    {"Ctrl+Z", Nothing}, {"Ctrl+Y", Nothing}, {"Ctrl+Shift+Z", Nothing}, {"F2", Nothing},
    // The help box and the list of keys.
    {"Ctrl+H", Box}, {"F1", Box},
};

// What a pasted text is made of: the characters of numbers in their
// forms of several languages, a letter or two, and the rest as Latin-1.
QChar pastedChar(uint8_t byte)
{
    static const char16_t common[] = {u'0', u'1', u'2', u'3', u'4', u'5', u'6', u'7', u'8', u'9',
                                      u'.', u',', u'-', u'+', u'e', u'E', u' ', u'\u2212', u'\u00A0',
                                      u'\u202F', u'\'', u'i', u'n', u'f', u'a', u'N', u'I'};
    if (byte < 2 * std::size(common))
        return QChar(common[byte % std::size(common)]);
    return QChar(char16_t(byte));
}

// The items the fuzzer's window leaves in reach (see ReusedWindow).
bool choosable(const QAction *action)
{
    return !action->isSeparator() && action->isVisible();
}

} // namespace

WindowSteps::WindowSteps(CalcWindow *window)
    : window(window), table(window->findChild<QTableWidget *>(QStringLiteral("tableWidget")))
{
    addKeypadRows();
    addShortcutRows();
    addCellRows();
    addMenuRows();
    addClipboardRow();
    addBoxRow();
    // Last, so that a key added to the table leaves the bytes of every
    // other row, and of the committed seeds, as they were.
    addKeyboardRows();
}

void WindowSteps::add(Opens opens, const QString &name, const std::function<void(Bytes &)> &act)
{
    (opens == Box ? boxRows : rows).append({name, act});
}

void WindowSteps::addKeypadRows()
{
    const auto buttons = window->findChildren<QAbstractButton *>();
    for (QAbstractButton *key : buttons) {
        // The form's spare button, hidden for good.
        if (key->objectName() == QLatin1String("pushButton"))
            continue;
        add(key->objectName() == QLatin1String("helpKey") ? Box : Nothing, QStringLiteral("click ") + key->text(),
            [this, key](Bytes &) { click(key); });
    }
}

void WindowSteps::addShortcutRows()
{
    QStringList keys;
    // The keypad's shortcuts as the keys have them: digits, operations,
    // the point and the exponent mark, the clear keys.
    const auto buttons = window->findChildren<QAbstractButton *>();
    for (QAbstractButton *key : buttons) {
        const QString shortcut = key->shortcut().toString(QKeySequence::PortableText);
        if (!shortcut.isEmpty() && !keys.contains(shortcut))
            keys << shortcut;
    }
    for (const QString &key : qAsConst(keys))
        addKey(Nothing, key);
}

void WindowSteps::addKeyboardRows()
{
    for (const auto &row : keyboardKeys)
        addKey(row.opens, QString::fromLatin1(row.keys));
}

void WindowSteps::addKey(Opens opens, const QString &keys)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const int combined = QKeySequence(keys)[0].toCombined();
#else
    const int combined = QKeySequence(keys)[0];
#endif
    if (combined == 0)
        qFatal("not a key: %s", qPrintable(keys));
    add(opens, QStringLiteral("press ") + keys, [this, combined](Bytes &) { press(combined); });
}

void WindowSteps::addCellRows()
{
    for (int column = 0; column < 3; ++column) {
        add(Nothing, QStringLiteral("click a cell of column %1").arg(column),
            [this, column](Bytes &bytes) { clickCell(column, bytes); });
        add(Nothing, QStringLiteral("tape menu on a cell of column %1").arg(column),
            [this, column](Bytes &bytes) { openTapeMenu(column, bytes); });
    }
    add(Nothing, QStringLiteral("tape menu below the rows"), [this](Bytes &bytes) { openTapeMenu(-1, bytes); });
}

void WindowSteps::addMenuRows()
{
    QMenu *view = window->menuBar()->actions().constFirst()->menu();
    const auto items = view->actions();
    for (int i = 0; i < items.size(); ++i) {
        QAction *item = items.at(i);
        if (!choosable(item))
            continue;
        // The two views first, as the window adds them; then the boxes.
        add(i < 2 ? Nothing : Box, QStringLiteral("choose ") + TestSupport::caption(item), [this, item](Bytes &) {
            closeMenus();
            item->trigger();
        });
    }
}

void WindowSteps::addBoxRow()
{
    // One row for them all, whose next byte picks the box: a box costs as
    // much as a hundred other steps, and a second box in an input reaches
    // nothing the first did not.
    rows.append({QStringLiteral("box"), [this](Bytes &bytes) {
                     const Row &box = boxRows.at(bytes.next() % boxRows.size());
                     box.act(bytes);
                 }});
}

void WindowSteps::addClipboardRow()
{
    // Another program's text, up to 16 characters, for Ctrl+V or the menu.
    add(Nothing, QStringLiteral("clipboard"), [](Bytes &bytes) {
        QString text;
        for (int n = bytes.next() % 17; n > 0 && !bytes.atEnd(); --n)
            text += pastedChar(bytes.next());
        QGuiApplication::clipboard()->setText(text);
    });
}

QStringList WindowSteps::names() const
{
    QStringList all;
    for (const Row &row : rows)
        all << row.name;
    return all;
}

QStringList WindowSteps::boxNames() const
{
    QStringList all;
    for (const Row &row : boxRows)
        all << row.name;
    return all;
}

void WindowSteps::run(const uint8_t *data, size_t size, const std::function<void(const QString &)> &afterStep)
{
    Bytes bytes{data, size};
    while (!bytes.atEnd()) {
        const Row &row = rows.at(bytes.next() % rows.size());
        row.act(bytes);
        activate(window);
        afterStep(row.name);
    }
}

void WindowSteps::activate(CalcWindow *window)
{
    // A closed menu or box stays the active window.
    const QWidget *active = QApplication::activeWindow();
    if (active == window || QApplication::activePopupWidget() || (active && active->isVisible()))
        return;
    window->activateWindow();
    QCoreApplication::processEvents();
}

bool WindowSteps::closeMenus()
{
    bool closed = false;
    while (QWidget *popup = QApplication::activePopupWidget()) {
        popup->close();
        closed = true;
    }
    return closed;
}

void WindowSteps::click(QAbstractButton *key)
{
    // A click outside an open menu only closes it.
    if (closeMenus() || !key->isVisible())
        return;
    QTest::mouseClick(key, Qt::LeftButton);
}

void WindowSteps::press(int combined)
{
    const auto key = Qt::Key(combined & ~Qt::KeyboardModifierMask);
    const auto modifiers = Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask);
    // Through the window system's path: shortcuts first, then an open menu
    // or the widget with the focus.
    QTest::keyClick(window->windowHandle(), key, modifiers);
    // On X11 the Menu key also asks the widget with the focus for its
    // context menu; the offscreen platform does not.
    QWidget *focus = QApplication::focusWidget();
    if (key == Qt::Key_Menu && focus && !QApplication::activePopupWidget()) {
        const QPoint at = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at), modifiers);
        QCoreApplication::sendEvent(focus, &request);
    }
}

void WindowSteps::clickCell(int column, Bytes &bytes)
{
    const uint8_t pick = bytes.next();
    if (closeMenus() || table->rowCount() == 0)
        return;
    const QModelIndex index = table->model()->index(pick % table->rowCount(), column);
    table->scrollTo(index);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualRect(index).center());
}

void WindowSteps::openTapeMenu(int column, Bytes &bytes)
{
    const uint8_t pick = bytes.next();
    const uint8_t item = bytes.next();
    if (closeMenus())
        return;
    QPoint at;
    if (column >= 0 && table->rowCount() > 0) {
        const QModelIndex index = table->model()->index(pick % table->rowCount(), column);
        table->scrollTo(index);
        at = table->visualRect(index).center();
    } else {
        // Below the last row, or where the rows fill the view, its last line.
        const QWidget *viewport = table->viewport();
        const int last = table->rowCount() - 1;
        const int below = last >= 0 ? table->rowViewportPosition(last) + table->rowHeight(last) + 2 : 2;
        at = QPoint(viewport->width() / 2, qMin(below, viewport->height() - 1));
    }
    // Through the window, so that Qt turns the right button's press into
    // the context menu's request, as for a real click.
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier,
                      table->viewport()->mapTo(window, at));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        return;
    QList<QAction *> items;
    const auto actions = menu->actions();
    for (QAction *action : actions) {
        if (choosable(action))
            items << action;
    }
    if (!items.isEmpty()) {
        // A disabled item takes no click: the menu stays and Escape closes it.
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                          menu->actionGeometry(items.at(item % items.size())).center());
    }
    if (menu->isVisible())
        QTest::keyClick(menu, Qt::Key_Escape);
}
