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
    // What type() gives, so that a cell is told by it rather than by a cast.
    static constexpr int Type = QTableWidgetItem::UserType + 1;

    explicit NumberTableWidgetItem(const CalcNumber &number, const CellOrigin &origin = CellOrigin());

    // The text is made from the number when it is first asked for: a long
    // tape recomputed has most of its cells out of view.
    QVariant data(int role) const override;
    // The number traded for other, as a correction or its undo changes a
    // cell; the text is made again when next asked for.
    void swapNumber(CalcNumber &other);

    // Changed only through swapNumber(), which keeps the text in step.
    CalcNumber number;
    CellOrigin origin;

private:
    mutable QString shown;
    // The text is of an earlier number and is made again when next asked
    // for; until then it is kept rather than freed, which a long correction
    // would otherwise do for every cell it changes.
    mutable bool stale = true;
};

// An operation cell of the history table; it only shows the operation.
class BinOpTableWidgetItem : public QTableWidgetItem
{
public:
    static constexpr int Type = QTableWidgetItem::UserType;

    explicit BinOpTableWidgetItem(const BinOp &op);

    BinOp op;
};

// The item as the class its type() names, or null where it is another or none.
template<class Item>
const Item *itemAs(const QTableWidgetItem *item)
{
    return item && item->type() == Item::Type ? static_cast<const Item *>(item) : nullptr;
}

#endif // HISTORYITEMS_H
