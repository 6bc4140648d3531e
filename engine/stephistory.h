// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef STEPHISTORY_H
#define STEPHISTORY_H

// The steps that can be undone and done again. A step is whatever one key,
// click, recall, paste or correction did: the state before and after it,
// and what it did to the tape (TapeEdits), which the tape records while the
// step runs. A step that changed nothing is dropped; a new step drops what
// could be done again.

#include "calcstate.h"
#include "tapeedits.h"

#include <QObject>

#include <deque>
#include <vector>

class Tape;

class StepHistory : public QObject
{
    Q_OBJECT

public:
    // The oldest steps are let go once the steps that can be undone hold
    // more cells aside than this (three cleared tapes of the kept tape's
    // longest), so that a session of Clear Alls cannot grow without end.
    static constexpr qint64 MaxHeldCells = 9000000;

    StepHistory(Tape *tape, QObject *parent);

    // A step begins in the state before; steps begun within it are part of it.
    void begin(const CalcState &before);
    void end(const CalcState &after);

    bool canUndo() const { return !done.empty(); }
    int undoCount() const { return int(done.size()); }
    bool canRedo() const { return !undone.empty(); }
    // The tape as it was before the last step, and the state to restore;
    // null where there is nothing to undo.
    const CalcState *undo();
    // The tape as the step left it, and the state it left; null where there
    // is nothing to redo.
    const CalcState *redo();

    // Every step let go, as in a window just made.
    void clear();

signals:
    // What canUndo() or canRedo() give may have changed.
    void changed();

private:
    struct Step
    {
        CalcState before;
        CalcState after;
        TapeEdits edits;
        // The cells it held when it was made, what it counts for.
        qint64 weight = 0;
    };

    Tape *tape;
    int depth = 0;
    Step making;
    std::deque<Step> done;
    std::vector<Step> undone;
    qint64 doneWeight = 0;
};

#endif // STEPHISTORY_H
