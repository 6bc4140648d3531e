// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyboardlayer.h"

#include "binopbutton.h"
#include "calckeys.h"
#include "tape.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QTimer>
#include <QTimerEvent>

namespace {

// As long as Qt's own press animation.
constexpr int PressedLookMs = 100;

} // namespace

KeyboardLayer::KeyboardLayer(QMainWindow *window, const CalcKeys &keys, QMenu *viewMenu, Tape *tape)
    : QObject(window), window(window), tape(tape), equalsKey(keys.equals), clearKey(keys.clear), viewMenu(viewMenu)
{
    for (const QKeySequence &equals : equalsKeys())
        addKey(equals, [this] { pressIfShown(equalsKey); });
    for (const QKeySequence &clear : clearKeys()) {
        addKey(clear, [this, clear] {
            if (clear != QKeySequence(Qt::Key_Escape) || !endMenuBarHighlight())
                pressIfShown(clearKey);
        });
    }
    addKey(QKeySequence(Qt::Key_Backspace), [this] { emit backspacePressed(); });
    addKey(QKeySequence(Qt::Key_F10), [this] { openViewMenu(); });
    addKey(QKeySequence(Qt::ALT | Qt::Key_V), [this] { openViewMenu(); });
    addKey(QKeySequence(Qt::Key_Up), [this] { step(-1); });
    addKey(QKeySequence(Qt::Key_Down), [this] { step(1); });

    QTableWidget *table = tape->table();
    connect(table, &QTableWidget::itemClicked, this, &KeyboardLayer::cellClicked);
    connect(tape, &Tape::changed, this, &KeyboardLayer::forgetPoint);
    // Tab moves through the window, not from cell to cell.
    table->setTabKeyNavigation(false);

    for (QAbstractButton *key : keys.all()) {
        key->installEventFilter(this);
        // A key that took the focus from a click would be pressed again by
        // a later Space (a click on CA, a sum, then Space: the tape gone).
        key->setFocusPolicy(Qt::TabFocus);
        // A key clicked leaves the menu bar too.
        connect(key, &QAbstractButton::pressed, this, [this] {
            if (heldFocus)
                releaseMenuBar();
        });
    }
    table->installEventFilter(this);
    window->menuBar()->installEventFilter(this);
    viewMenu->installEventFilter(this);
    // On X11 the open menu holds the focus itself.
    connect(viewMenu, &QMenu::aboutToShow, this, [this] {
        QWidget *focus = QApplication::focusWidget();
        focusBeforeMenu = focus && focus->window() == this->window ? focus : nullptr;
    });
    connect(viewMenu, &QMenu::aboutToHide, this, [this] {
        // Once the menu bar has done what closing its menu does.
        QTimer::singleShot(0, this, &KeyboardLayer::viewMenuClosed);
    });
}

QList<QKeySequence> KeyboardLayer::equalsKeys()
{
    return {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Equal)};
}

QList<QKeySequence> KeyboardLayer::clearKeys()
{
    // Del is clear-entry, as on desk calculators and their software copies.
    return {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::Key_Delete)};
}

template <typename Slot>
void KeyboardLayer::addKey(const QKeySequence &keys, Slot slot)
{
    auto *shortcut = new QShortcut(keys, window);
    const bool escape = keys == QKeySequence(Qt::Key_Escape);
    connect(shortcut, &QShortcut::activated, this, [this, slot, escape] {
        if (heldFocus && !escape)
            releaseMenuBar();
        slot();
    });
}

bool KeyboardLayer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched == tape->table()) {
        if (navigate(static_cast<QKeyEvent *>(event)))
            return true;
    } else if (event->type() == QEvent::Shortcut) {
        // Qt would click after a 100 ms animation and drop a repeat of the
        // key meanwhile. An ambiguous key keeps Qt's answer: it only moves
        // the focus.
        auto *key = qobject_cast<QAbstractButton *>(watched);
        auto *shortcut = static_cast<QShortcutEvent *>(event);
        if (key && !shortcut->isAmbiguous() && shortcut->key() == key->shortcut()) {
            if (heldFocus)
                releaseMenuBar();
            press(key);
            return true;
        }
    } else if (event->type() == QEvent::KeyPress && watched == viewMenu) {
        // The menu closes and leaves the menu bar: the next Escape is the
        // menu bar's. The focus stays the window's while a menu is open.
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
            heldFocus = focusBeforeMenu;
    } else if (event->type() == QEvent::ShortcutOverride && watched == window->menuBar()) {
        // While the menu bar is highlighted (after F10 and Escape), the
        // arrows and Return move in it and open its menu, and Escape only
        // ends the highlight, giving the focus back: it never reaches the
        // Escape that clears the entry.
        const int key = static_cast<QKeyEvent *>(event)->key();
        QMenuBar *bar = window->menuBar();
        if (bar->activeAction()
            && (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter))
            event->accept();
        if (key == Qt::Key_Escape && (bar->activeAction() || bar->hasFocus()))
            event->accept();
    }
    return QObject::eventFilter(watched, event);
}

// The key acts as its own shortcut would: only while it can be seen.
void KeyboardLayer::pressIfShown(QAbstractButton *key)
{
    if (key->isVisible())
        press(key);
}

void KeyboardLayer::press(QAbstractButton *key)
{
    const QPointer<QAbstractButton> guard(key);
    key->click();
    if (!guard)
        return;
    // The typist watches the display: what the key did goes on the screen
    // now, before the key's pressed look is painted, which takes as long.
    QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
    // click() leaves the key up: show it pressed for a moment, counted
    // afresh from the latest press.
    for (auto it = releaseTimers.begin(); it != releaseTimers.end(); ++it) {
        if (it.value() == key) {
            killTimer(it.key());
            releaseTimers.erase(it);
            break;
        }
    }
    key->setDown(true);
    releaseTimers.insert(startTimer(PressedLookMs), key);
}

void KeyboardLayer::timerEvent(QTimerEvent *event)
{
    const auto it = releaseTimers.find(event->timerId());
    if (it == releaseTimers.end()) {
        QObject::timerEvent(event);
        return;
    }
    killTimer(it.key());
    if (it.value())
        it.value()->setDown(false);
    releaseTimers.erase(it);
}

// A menu closed with Escape leaves the menu bar highlighted: the next
// Escape only ends the highlight. Styles that keep no keyboard highlight in
// the menu bar (Motif) still announce its item as the focus when the menu
// closes, so a screen reader is on the menu bar: that Escape, too, only
// brings the focus back, and says so. Any other key brings it back and acts.
bool KeyboardLayer::endMenuBarHighlight()
{
    QMenuBar *bar = window->menuBar();
    if (bar->activeAction()) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &escape);
        if (bar->activeAction())
            bar->setActiveAction(nullptr);
        heldFocus = nullptr;
        return true;
    }
    if (!heldFocus || heldFocus != QApplication::focusWidget())
        return false;
    releaseMenuBar();
    return true;
}

void KeyboardLayer::releaseMenuBar()
{
    QWidget *focus = heldFocus;
    heldFocus = nullptr;
    if (focus && QAccessible::isActive()) {
        QAccessibleEvent back(focus, QAccessible::Focus);
        QAccessible::updateAccessibility(&back);
    }
}

void KeyboardLayer::viewMenuClosed()
{
    // A chosen item leaves nothing highlighted: the focus is back at once,
    // and is told so.
    QWidget *focus = QApplication::focusWidget();
    if (heldFocus || window->menuBar()->activeAction() || !focus || focus->window() != window)
        return;
    if (QAccessible::isActive()) {
        QAccessibleEvent back(focus, QAccessible::Focus);
        QAccessible::updateAccessibility(&back);
    }
}

void KeyboardLayer::openViewMenu()
{
    window->menuBar()->setActiveAction(viewMenu->menuAction());
}

// The first number cell from `from` on in reading order, row by row,
// going in `direction`; -1 where there is none.
int KeyboardLayer::numberFrom(int from, int direction) const
{
    const int columns = tape->table()->columnCount();
    const int cells = tape->rowCount() * columns;
    for (int i = from; i >= 0 && i < cells; i += direction) {
        if (tape->number(i / columns, i % columns))
            return i;
    }
    return -1;
}

void KeyboardLayer::step(int direction)
{
    // The first step back goes from past the end to the newest number. At
    // either end the point stays where it is.
    if (pointRow < 0 && direction > 0)
        return;
    takeBackAt(numberFrom(pointCell() + direction, direction));
}

// Past the end while no number has been stepped to or clicked.
int KeyboardLayer::pointCell() const
{
    const int columns = tape->table()->columnCount();
    return pointRow < 0 ? tape->rowCount() * columns : pointRow * columns + pointColumn;
}

// The rows the history shows at once.
int KeyboardLayer::pageRows() const
{
    const QTableWidget *table = tape->table();
    const int rowHeight = tape->rowCount() > 0 ? table->rowHeight(0) : 0;
    return rowHeight > 0 ? qMax(1, table->viewport()->height() / rowHeight) : 1;
}

bool KeyboardLayer::navigate(const QKeyEvent *key)
{
    // Whatever the modifiers: with any of them the table would move its
    // current cell all the same.
    const int columns = tape->table()->columnCount();
    const int last = tape->rowCount() * columns - 1;
    switch (key->key()) {
    case Qt::Key_Left:
        step(-1);
        return true;
    case Qt::Key_Right:
        step(1);
        return true;
    case Qt::Key_Home:
        takeBackAt(numberFrom(0, 1));
        return true;
    case Qt::Key_End:
        takeBackAt(numberFrom(last, -1));
        return true;
    case Qt::Key_PageUp: {
        // A page back, to the number there or the one before it; past the
        // oldest, the oldest.
        const int to = numberFrom(qMin(pointCell(), last + 1) - pageRows() * columns, -1);
        takeBackAt(to >= 0 ? to : numberFrom(0, 1));
        return true;
    }
    case Qt::Key_PageDown: {
        if (pointRow < 0)
            return true; // as Down: nothing after the newest
        const int to = numberFrom(pointCell() + pageRows() * columns, 1);
        takeBackAt(to >= 0 ? to : numberFrom(last, -1));
        return true;
    }
    default:
        break;
    }
    // A typed character that is no key's shortcut would make the table
    // highlight the next cell that starts with it (N: a NAN) and take
    // nothing back; the history takes no typing.
    const bool modified = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return !modified && !key->text().isEmpty() && key->text().at(0).isPrint();
}

void KeyboardLayer::takeBackAt(int cell)
{
    if (cell < 0)
        return; // no number there: the point stays
    QTableWidget *table = tape->table();
    const int columns = table->columnCount();
    QTableWidgetItem *item = table->item(cell / columns, cell % columns);
    pointRow = cell / columns;
    pointColumn = cell % columns;
    table->setCurrentItem(item);
    table->scrollToItem(item);
    emit takeBack(item);
}

void KeyboardLayer::cellClicked(QTableWidgetItem *item)
{
    if (!Tape::numberIn(item))
        return;
    pointRow = item->row();
    pointColumn = item->column();
}

void KeyboardLayer::forgetPoint()
{
    pointRow = -1;
    pointColumn = -1;
}
