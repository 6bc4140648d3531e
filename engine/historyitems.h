// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef HISTORYITEMS_H
#define HISTORYITEMS_H

#include "binop.h"
#include "calcnumber.h"
#include "cellorigin.h"

#include <QTableWidgetItem>

// A number cell of the history table. It keeps the whole number, so a click
// gives back every digit, whatever the cell's 9-digit text shows.
class NumberTableWidgetItem : public QTableWidgetItem
{
public:
    explicit NumberTableWidgetItem(const CalcNumber &number, const CellOrigin &origin = CellOrigin());

    CalcNumber number;
    CellOrigin origin;
};

// An operation cell of the history table; it only shows the operation.
class BinOpTableWidgetItem : public QTableWidgetItem
{
public:
    explicit BinOpTableWidgetItem(const BinOp &op);

    BinOp op;
};

#endif // HISTORYITEMS_H
