// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef UNDOREDO_H
#define UNDOREDO_H

// Mistakes taken back: Ctrl+Z undoes the last step, Ctrl+Shift+Z and Ctrl+Y
// do it again. Both are at the top of the tape's menu too, disabled while
// there is nothing to undo or redo. Every press counts, held or typed fast.

#include <QObject>

class QAction;
class QWidget;
class StepHistory;
class TapeMenu;

class UndoRedo : public QObject
{
    Q_OBJECT

public:
    UndoRedo(QWidget *window, StepHistory *history, TapeMenu *menu);

signals:
    void undoRequested();
    void redoRequested();

private:
    void enableItems();
    void retranslate();

    StepHistory *history;
    QAction *undoAction;
    QAction *redoAction;
};

#endif // UNDOREDO_H
