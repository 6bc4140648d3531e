// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyboardlayer.h"

#include "binopbutton.h"
#include "calckeys.h"
#include "tape.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QTimerEvent>

namespace {

// As long as Qt's own press animation.
constexpr int PressedLookMs = 100;

} // namespace

KeyboardLayer::KeyboardLayer(QMainWindow *window, const CalcKeys &keys, QMenu *viewMenu, Tape *tape)
    : QObject(window), window(window), tape(tape), equalsKey(keys.equals), clearKey(keys.clear), viewMenu(viewMenu)
{
    addKey(QKeySequence(Qt::Key_Return), [this] { pressIfShown(equalsKey); });
    addKey(QKeySequence(Qt::Key_Equal), [this] { pressIfShown(equalsKey); });
    addKey(QKeySequence(Qt::Key_Escape), [this] { pressIfShown(clearKey); });
    // Del is clear-entry, as on desk calculators and their software copies.
    addKey(QKeySequence(Qt::Key_Delete), [this] { pressIfShown(clearKey); });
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

    for (QAbstractButton *key : keys.all())
        key->installEventFilter(this);
    window->menuBar()->installEventFilter(this);
}

template <typename Slot>
void KeyboardLayer::addKey(const QKeySequence &keys, Slot slot)
{
    auto *shortcut = new QShortcut(keys, window);
    connect(shortcut, &QShortcut::activated, this, slot);
}

bool KeyboardLayer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Shortcut) {
        // Qt would click after a 100 ms animation and drop a repeat of the
        // key meanwhile. An ambiguous key keeps Qt's answer: it only moves
        // the focus.
        auto *key = qobject_cast<QAbstractButton *>(watched);
        auto *shortcut = static_cast<QShortcutEvent *>(event);
        if (key && !shortcut->isAmbiguous() && shortcut->key() == key->shortcut()) {
            press(key);
            return true;
        }
    } else if (event->type() == QEvent::ShortcutOverride && watched == window->menuBar()) {
        // While the menu bar is highlighted (after F10 and Escape), the
        // arrows and Return move in it and open its menu.
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (window->menuBar()->activeAction()
            && (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter))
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

void KeyboardLayer::openViewMenu()
{
    window->menuBar()->setActiveAction(viewMenu->menuAction());
}

void KeyboardLayer::step(int direction)
{
    // The number cells in reading order, row by row; the first step back
    // goes from past the end to the newest number. At either end the point
    // stays where it is.
    QTableWidget *table = tape->table();
    const int columns = table->columnCount();
    const int cells = tape->rowCount() * columns;
    if (pointRow < 0 && direction > 0)
        return;
    int at = pointRow < 0 ? cells : pointRow * columns + pointColumn;
    for (int i = at + direction; i >= 0 && i < cells; i += direction) {
        if (tape->number(i / columns, i % columns)) {
            at = i;
            break;
        }
    }
    if (at >= cells)
        return; // no number in the tape
    QTableWidgetItem *item = table->item(at / columns, at % columns);
    pointRow = at / columns;
    pointColumn = at % columns;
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
