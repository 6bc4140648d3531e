// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef CALCSTATE_H
#define CALCSTATE_H

// The calculation's state outside the tape, as an undo brings it back: the
// entry and where it came from, the accumulated number, the pending
// operation, the clear-all key's caption, the display line and the
// history's current cell.

#include "binop.h"
#include "calcnumber.h"
#include "cellorigin.h"

#include <QString>

#include <cstring>

struct CalcState
{
    CalcNumber entry;
    CellOrigin entryOrigin;
    CalcNumber accumulated;
    BinOp pending;
    bool tableCleared = true;
    QString display;
    int currentRow = -1;
    int currentColumn = -1;
};

// The same number as the user meets it, bit for bit: a double by its bits
// (-0 is not 0), a typed text by its text. What else a CalcNumber carries
// (a double's text as once typed, a text's stale value) is never read.
inline bool sameCalcNumber(const CalcNumber &a, const CalcNumber &b)
{
    if (a.kind != b.kind || a.radix != b.radix)
        return false;
    if (a.kind == CalcNumber::Double)
        return std::memcmp(&a.value, &b.value, sizeof a.value) == 0;
    return a.kind != CalcNumber::Text || a.text == b.text;
}

// Whether a step changed what the user works with; the current cell alone
// moving (a click on an operation) is no step.
inline bool sameCalculation(const CalcState &a, const CalcState &b)
{
    return sameCalcNumber(a.entry, b.entry) && a.entryOrigin == b.entryOrigin
        && sameCalcNumber(a.accumulated, b.accumulated) && a.pending.kind == b.pending.kind
        && a.pending.label == b.pending.label && a.pending.binaryFn == b.pending.binaryFn
        && a.pending.unaryFn == b.pending.unaryFn && a.tableCleared == b.tableCleared && a.display == b.display;
}

#endif // CALCSTATE_H
