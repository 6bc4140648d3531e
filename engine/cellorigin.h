// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef CELLORIGIN_H
#define CELLORIGIN_H

// Where the number of a history cell came from: typed or pasted by the
// user, computed by the operation of the row above, or taken back from
// another cell (a click, Up or Down). A correction changes an entered
// number and recomputes what follows from it: the results below, and the
// numbers taken back from a cell that changed.
struct CellOrigin
{
    enum Kind { Entered = 0, Result = 1, TakenBack = 2 };

    int kind = Entered;
    // The cell taken back from, always one that came before: a row above,
    // or the value of the same row for its operand.
    int row = -1;
    int column = -1;

    static CellOrigin result() { return {Result, -1, -1}; }
    static CellOrigin takenBack(int row, int column) { return {TakenBack, row, column}; }

    bool operator==(const CellOrigin &other) const
    {
        return kind == other.kind && row == other.row && column == other.column;
    }
    bool operator!=(const CellOrigin &other) const { return !(*this == other); }
};

#endif // CELLORIGIN_H
