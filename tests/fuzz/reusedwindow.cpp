// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reusedwindow.h"

#include "calcwindow.h"
#include "uitestfixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>

namespace {

QString widgetName(const QWidget *widget)
{
    if (!widget)
        return QStringLiteral("none");
    return QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ') + widget->objectName()
        + QLatin1Char(' ') + (qobject_cast<const QAbstractButton *>(widget)
                                  ? static_cast<const QAbstractButton *>(widget)->text()
                                  : QString());
}

} // namespace

ReusedWindow::ReusedWindow()
{
    make();
}

ReusedWindow::~ReusedWindow() = default;

void ReusedWindow::settle()
{
    // Twice: what the first round delivers may post more (a zero timer
    // started by a posted layout request).
    for (int round = 0; round < 2; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

std::unique_ptr<CalcWindow> ReusedWindow::freshWindow()
{
    TestSupport::clearSettings();
    auto window = std::make_unique<CalcWindow>();
    // Nothing is painted: the fuzzer reads no pixel, and painting took a
    // third of its time. The menus are windows of their own.
    window->setUpdatesEnabled(false);
    const auto menus = window->findChildren<QMenu *>();
    for (QMenu *menu : menus) {
        menu->setUpdatesEnabled(false);
        // Out of reach of clicks, keys and mnemonics alike: Exit, which ends
        // every later event loop of the process; Save Tape As and the kept
        // tape, which write files from a file dialog and a thread, and are
        // left to their own tests and fuzz target.
        const auto items = menu->actions();
        for (QAction *item : items) {
            if (item->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_Q) || item->isCheckable()
                || TestSupport::caption(item).startsWith(QLatin1String("Save Tape As")))
                item->setVisible(false);
        }
    }
    window->show();
    if (!QTest::qWaitForWindowActive(window.get()))
        qFatal("the window did not become active");
    // A menu's first opening makes its window, which moves the focus
    // otherwise than later openings do; the reused window's menus have been
    // opened, so every window's are, once.
    for (QMenu *menu : menus) {
        menu->popup(QPoint(0, 0));
        menu->close();
    }
    settle();
    window->activateWindow();
    settle();
    return window;
}

void ReusedWindow::make()
{
    currentSteps.reset();
    current.reset();
    current = freshWindow();
    menuLeftByEscape = false;
    current->menuBar()->actions().constFirst()->menu()->installEventFilter(this);
    currentSteps = std::make_unique<WindowSteps>(current.get());
    ++made;
    captions.clear();
    const auto keys = current->findChildren<QAbstractButton *>();
    for (QAbstractButton *key : keys)
        captions.append({key, key->text(), key->shortcut()});
    menus.clear();
    const auto all = current->findChildren<QMenu *>();
    for (QMenu *menu : all)
        menus.append(menu);
    focus = QApplication::focusWidget();
    size = current->size();
    mode = CalcWindowProbe::mode(*current);
}

bool ReusedWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
        menuLeftByEscape = true;
    return QObject::eventFilter(watched, event);
}

bool ReusedWindow::menuBarHeld() const
{
    QMenuBar *bar = current->menuBar();
    return bar->activeAction() || bar->hasFocus();
}

void ReusedWindow::reset()
{
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    settle();
    WindowSteps::activate(current.get());
    if (menuLeftByEscape) {
        // Escape left the View menu: the keyboard layer holds the focus for
        // the menu bar until a key is pressed. A key pressed and let go off
        // it, as a hand slips, acts on nothing else.
        menuLeftByEscape = false;
        QAbstractButton *clear = current->findChild<QAbstractButton *>(QStringLiteral("clearKey"));
        QTest::mousePress(clear, Qt::LeftButton);
        QTest::mouseRelease(clear, Qt::LeftButton, Qt::NoModifier, QPoint(-1, -1));
    }
    if (!current->isActiveWindow()) {
        make();
        return;
    }
    CalcWindowProbe::reset(*current, mode);
    for (const Caption &caption : qAsConst(captions)) {
        if (!caption.key)
            continue;
        caption.key->setDown(false);
        if (caption.key->text() != caption.text || caption.key->shortcut() != caption.shortcut) {
            caption.key->setText(caption.text);
            caption.key->setShortcut(caption.shortcut);
        }
    }
    // A menu that had the focus once takes it again as it opens; a fresh
    // one leaves it where it is.
    for (QMenu *menu : qAsConst(menus)) {
        if (menu)
            menu->clearFocus();
    }
    QToolTip::hideText();
    if (current->size() != size)
        current->resize(size);
    if (focus && QApplication::focusWidget() != focus)
        focus->setFocus(Qt::OtherFocusReason);
    else if (!focus && QApplication::focusWidget())
        QApplication::focusWidget()->clearFocus();
    settle();
    // The layout may have held the window at the size of a wider tape until
    // it was done.
    if (current->size() != size) {
        current->resize(size);
        settle();
    }
    // The menu bar lets go as the focus leaves it; where it does not, a new
    // window.
    if (menuBarHeld())
        make();
}

QString ReusedWindow::seen(const CalcWindow &window, bool keysDown)
{
    const auto *table = window.findChild<QTableWidget *>(QStringLiteral("tableWidget"));
    QStringList parts;
    parts << QStringLiteral("display: ") + TestSupport::displayText(const_cast<CalcWindow *>(&window));
    parts << QStringLiteral("tape: ") + TestSupport::tableText(table);
    parts << QStringLiteral("view: %1").arg(CalcWindowProbe::mode(window));
    QStringList keys;
    const auto buttons = window.findChildren<QAbstractButton *>();
    for (const QAbstractButton *key : buttons) {
        if (!key->isVisible())
            continue;
        QString key_ = key->text();
        if (keysDown && key->isDown())
            key_ += QStringLiteral("(down)");
        keys << key_;
    }
    parts << QStringLiteral("keys: ") + keys.join(QLatin1Char(' '));
    parts << QStringLiteral("focus: ") + widgetName(QApplication::focusWidget());
    const QMenuBar *bar = window.menuBar();
    parts << QStringLiteral("active: %1, menu bar: %2%3")
                 .arg(widgetName(QApplication::activeWindow()))
                 .arg(bar->activeAction() ? TestSupport::caption(bar->activeAction()) : QStringLiteral("none"))
                 .arg(bar->hasFocus() ? QStringLiteral(" with the focus") : QString());
    // The order Tab goes in, through what takes the focus from it.
    QStringList chain;
    const QWidget *w = &window;
    do {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled())
            chain << widgetName(w);
        w = w->nextInFocusChain();
    } while (w && w != &window && chain.size() < 200);
    parts << QStringLiteral("tab order: ") + chain.join(QStringLiteral(", "));
    parts << QStringLiteral("size: %1x%2").arg(window.width()).arg(window.height());
    const QModelIndex current = table->currentIndex();
    parts << QStringLiteral("current cell: %1,%2").arg(current.row()).arg(current.column());
    QStringList widths;
    for (int c = 0; c < table->columnCount(); ++c)
        widths << QString::number(table->columnWidth(c));
    parts << QStringLiteral("columns: ") + widths.join(QLatin1Char(' '));
    parts << QStringLiteral("scrolled: %1,%2")
                 .arg(table->horizontalScrollBar()->value())
                 .arg(table->verticalScrollBar()->value());
    return parts.join(QLatin1Char('\n'));
}
