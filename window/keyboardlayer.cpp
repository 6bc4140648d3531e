// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyboardlayer.h"

#include "historyitems.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTableWidget>
#include <QTimerEvent>

namespace {

// As long as Qt's own press animation.
constexpr int PressedLookMs = 100;

} // namespace

KeyboardLayer::KeyboardLayer(QMainWindow *window, QTableWidget *table)
    : QObject(window), window(window), table(table)
{
    addKey(QKeySequence(Qt::Key_Return), SLOT(actAsEnter()));
    addKey(QKeySequence(Qt::Key_Equal), SLOT(actAsEnter()));
    addKey(QKeySequence(Qt::Key_Escape), SLOT(actAsClear()));
    // Del is clear-entry, as on desk calculators and their software copies.
    addKey(QKeySequence(Qt::Key_Delete), SLOT(actAsClear()));
    addKey(QKeySequence(Qt::Key_Backspace), window, SLOT(backspace()));
    addKey(QKeySequence(Qt::Key_F10), SLOT(openViewMenu()));
    addKey(QKeySequence(Qt::ALT | Qt::Key_V), SLOT(openViewMenu()));
    addKey(QKeySequence(Qt::Key_Up), SLOT(stepBack()));
    addKey(QKeySequence(Qt::Key_Down), SLOT(stepForward()));

    connect(this, SIGNAL(takeBack(QTableWidgetItem*)), window, SLOT(tblItemClicked(QTableWidgetItem*)));
    connect(table, SIGNAL(itemClicked(QTableWidgetItem*)), this, SLOT(cellClicked(QTableWidgetItem*)));
    QAbstractItemModel *tape = table->model();
    connect(tape, SIGNAL(dataChanged(QModelIndex,QModelIndex)), this, SLOT(forgetPoint()));
    connect(tape, SIGNAL(rowsInserted(QModelIndex,int,int)), this, SLOT(forgetPoint()));
    connect(tape, SIGNAL(rowsRemoved(QModelIndex,int,int)), this, SLOT(forgetPoint()));
    connect(tape, SIGNAL(modelReset()), this, SLOT(forgetPoint()));
    // Tab moves through the window, not from cell to cell.
    table->setTabKeyNavigation(false);

    const auto keys = window->findChildren<QAbstractButton *>();
    for (QAbstractButton *key : keys)
        key->installEventFilter(this);
    window->menuBar()->installEventFilter(this);
}

void KeyboardLayer::addKey(const QKeySequence &keys, const char *slot)
{
    addKey(keys, this, slot);
}

void KeyboardLayer::addKey(const QKeySequence &keys, QObject *receiver, const char *slot)
{
    auto *shortcut = new QShortcut(keys, window);
    connect(shortcut, SIGNAL(activated()), receiver, slot);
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

QAbstractButton *KeyboardLayer::keyAnswering(const QKeySequence &keys) const
{
    const auto buttons = window->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        if (button->isVisible() && !button->shortcut().isEmpty() && button->shortcut() == keys)
            return button;
    }
    return nullptr;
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

void KeyboardLayer::actAsEnter()
{
    if (QAbstractButton *equals = keyAnswering(QKeySequence(Qt::Key_Enter)))
        press(equals);
}

void KeyboardLayer::actAsClear()
{
    if (QAbstractButton *clear = keyAnswering(QKeySequence(Qt::CTRL | Qt::Key_X)))
        press(clear);
}

void KeyboardLayer::openViewMenu()
{
    QMenuBar *bar = window->menuBar();
    const QString view = QCoreApplication::translate("CalcWindow", "View");
    const auto actions = bar->actions();
    for (QAction *action : actions) {
        if (action->menu() && action->text() == view) {
            bar->setActiveAction(action);
            return;
        }
    }
}

void KeyboardLayer::stepBack()
{
    step(-1);
}

void KeyboardLayer::stepForward()
{
    step(1);
}

void KeyboardLayer::step(int direction)
{
    // The number cells in reading order, row by row; the first step back
    // goes from past the end to the newest number. At either end the point
    // stays where it is.
    const int columns = table->columnCount();
    const int cells = table->rowCount() * columns;
    if (pointRow < 0 && direction > 0)
        return;
    int at = pointRow < 0 ? cells : pointRow * columns + pointColumn;
    for (int i = at + direction; i >= 0 && i < cells; i += direction) {
        if (dynamic_cast<NumberTableWidgetItem *>(table->item(i / columns, i % columns))) {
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
    if (!dynamic_cast<NumberTableWidgetItem *>(item))
        return;
    pointRow = item->row();
    pointColumn = item->column();
}

void KeyboardLayer::forgetPoint()
{
    pointRow = -1;
    pointColumn = -1;
}
