// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "historyitems.h"

#include <utility>

// Table cells for numbers and operations; a number cell formats its text only when data() finds it
// stale, which swapNumber() makes it.
NumberTableWidgetItem::NumberTableWidgetItem(const CalcNumber &number, const CellOrigin &origin)
    : QTableWidgetItem(Type), number(number), origin(origin)
{
}

QVariant NumberTableWidgetItem::data(int role) const
{
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QTableWidgetItem::data(role);
    if (stale) {
        shown = number.toString(TablePrecision);
        stale = false;
    }
    return shown;
}

void NumberTableWidgetItem::swapNumber(CalcNumber &other)
{
    std::swap(number, other);
    stale = true;
}

// The label becomes the base item's text, so this class needs no data() of its own.
BinOpTableWidgetItem::BinOpTableWidgetItem(const BinOp &op)
    : QTableWidgetItem(op.label, Type),
      op(op)
{
}
