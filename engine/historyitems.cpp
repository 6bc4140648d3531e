#include "historyitems.h"

NumberTableWidgetItem::NumberTableWidgetItem(const CalcNumber &number)
    : QTableWidgetItem(number.toString(TablePrecision), QTableWidgetItem::UserType + 1),
      number(number)
{
}

BinOpTableWidgetItem::BinOpTableWidgetItem(const BinOp &op)
    : QTableWidgetItem(op.label, QTableWidgetItem::UserType),
      op(op)
{
}
