// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "undoredo.h"

#include "languagefollower.h"
#include "stephistory.h"
#include "tapemenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QWidget>

UndoRedo::UndoRedo(QWidget *window, StepHistory *history, TapeMenu *menu)
    : QObject(window), history(history), undoAction(new QAction(window)), redoAction(new QAction(window))
{
    undoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // One action for the keys and the menu, so the menu shows the keys;
    // added to the window, its keys act wherever the focus is in it.
    for (QAction *action : {undoAction, redoAction})
        window->addAction(action);
    QMenu *items = menu->menu();
    items->addAction(undoAction);
    items->addAction(redoAction);
    items->addSeparator();
    connect(undoAction, &QAction::triggered, this, &UndoRedo::undoRequested);
    connect(redoAction, &QAction::triggered, this, &UndoRedo::redoRequested);
    connect(history, &StepHistory::changed, this, &UndoRedo::enableItems);
    enableItems();
    new LanguageFollower(window, [this] { retranslate(); });
}

void UndoRedo::enableItems()
{
    undoAction->setEnabled(history->canUndo());
    redoAction->setEnabled(history->canRedo());
}

void UndoRedo::retranslate()
{
    undoAction->setText(QCoreApplication::translate("CalcWindow", "&Undo"));
    redoAction->setText(QCoreApplication::translate("CalcWindow", "Re&do"));
}
