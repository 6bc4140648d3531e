// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "historyitems.h"

NumberTableWidgetItem::NumberTableWidgetItem(const CalcNumber &number, const CellOrigin &origin)
    : QTableWidgetItem(number.toString(TablePrecision), QTableWidgetItem::UserType + 1),
      number(number), origin(origin)
{
}

BinOpTableWidgetItem::BinOpTableWidgetItem(const BinOp &op)
    : QTableWidgetItem(op.label, QTableWidgetItem::UserType),
      op(op)
{
}
