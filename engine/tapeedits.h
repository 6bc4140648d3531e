// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef TAPEEDITS_H
#define TAPEEDITS_H

// What one step did to the tape, recorded by Tape so that the step can be
// undone and done again. Each edit holds the cells that are not in the
// table at the moment: the items a change replaced, or the rows it added
// (once undone) or cleared. Items are moved aside, never copied, so a
// step costs what it changed: a Clear All of a long tape holds its rows,
// a digit nothing.

#include "calcnumber.h"

#include <vector>

class QTableWidgetItem;

class TapeEdits
{
public:
    TapeEdits() = default;
    TapeEdits(TapeEdits &&other) noexcept;
    TapeEdits &operator=(TapeEdits &&other) noexcept;
    TapeEdits(const TapeEdits &) = delete;
    TapeEdits &operator=(const TapeEdits &) = delete;
    // The items held aside are deleted with it.
    ~TapeEdits();

    bool isEmpty() const { return edits.empty(); }
    // How many cells it holds aside now.
    int heldCells() const;

private:
    friend class Tape;

    struct Edit
    {
        enum Kind { Cell, Number, Rows, Clear };

        int kind = Cell;
        // Cell and Number: the cell. Rows: the first row added and how many.
        // Clear: how many rows the tape had.
        int row = 0;
        int column = 0;
        int count = 0;
        // Cell: the item the cell does not hold now (null for none).
        QTableWidgetItem *item = nullptr;
        // Number: the number the cell's item does not hold now (a
        // correction changes the number of an item in place).
        CalcNumber number;
        // Rows and Clear: their rows' items, three to a row, while the rows
        // are not in the table.
        std::vector<QTableWidgetItem *> aside;
    };

    void clearItems();

    std::vector<Edit> edits;
};

#endif // TAPEEDITS_H
