// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stephistory.h"

#include "tape.h"

#include <utility>

// Keeps finished steps in done and undone, moving a step between them while the tape replays its
// edits. The tape writes into making from the outermost begin() to its end(), so the calls must
// pair up; undo(), redo() and clear() do nothing meanwhile.
StepHistory::StepHistory(Tape *tape, QObject *parent)
    : QObject(parent), tape(tape)
{
}

void StepHistory::begin(const CalcState &before)
{
    if (depth++ > 0)
        return;
    making.before = before;
    making.edits = TapeEdits();
    tape->record(&making.edits);
}

void StepHistory::end(const CalcState &after)
{
    if (--depth > 0)
        return;
    // Stopped before making is moved from, as the tape holds a pointer to its edits.
    tape->record(nullptr);
    if (making.edits.isEmpty() && sameCalculation(making.before, after))
        return;
    making.after = after;
    // The 1 makes a step that holds no cells count towards the limit too.
    making.weight = 1 + making.edits.heldCells();
    const bool couldUndo = canUndo();
    const bool couldRedo = canRedo();
    doneWeight += making.weight;
    done.push_back(std::move(making));
    making = Step();
    undone.clear();
    // The newest step stays even if it alone exceeds the limit.
    while (doneWeight > MaxHeldCells && done.size() > 1) {
        doneWeight -= done.front().weight;
        done.pop_front();
    }
    if (!couldUndo || couldRedo)
        emit changed();
}

const CalcState *StepHistory::undo()
{
    if (done.empty() || depth > 0)
        return nullptr;
    // The weight stored by end(), not a new count: a replay changes what the edits hold, as added
    // rows are aside only once undone.
    doneWeight -= done.back().weight;
    undone.push_back(std::move(done.back()));
    done.pop_back();
    Step &step = undone.back();
    tape->undo(step.edits);
    if (done.empty() || undone.size() == 1)
        emit changed();
    return &step.before;
}

const CalcState *StepHistory::redo()
{
    if (undone.empty() || depth > 0)
        return nullptr;
    doneWeight += undone.back().weight;
    done.push_back(std::move(undone.back()));
    undone.pop_back();
    Step &step = done.back();
    tape->redo(step.edits);
    if (undone.empty() || done.size() == 1)
        emit changed();
    return &step.after;
}

void StepHistory::clear()
{
    if (depth > 0)
        return;
    const bool had = canUndo() || canRedo();
    done.clear();
    undone.clear();
    doneWeight = 0;
    if (had)
        emit changed();
}
