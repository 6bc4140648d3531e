// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef TAPE_H
#define TAPE_H

// The history tape read and written by value. It is the one place that
// knows which item class a cell of the history table holds, and the one
// that places and takes items: evaluation writes through it, and every
// capability that reads the tape or follows its changes does so here.

#include "binop.h"
#include "calcnumber.h"

#include <QObject>
#include <QVector>

class QTableWidget;
class QTableWidgetItem;

// One row of the tape as values: the value, the operation and the operand.
// A cell without a number holds an Empty number; a row without an operation
// has hasOperation false.
struct TapeValues
{
    CalcNumber value;
    bool hasOperation = false;
    BinOp operation;
    CalcNumber operand;
};

class Tape : public QObject
{
    Q_OBJECT

public:
    // Lives as long as the table, a child of it.
    explicit Tape(QTableWidget *table);

    QTableWidget *table() const { return view; }
    int rowCount() const;

    // The number of a cell, or null where the cell holds none.
    const CalcNumber *number(int row, int column) const;
    // The operation of a row, or null where it has none.
    const BinOp *operation(int row) const;
    static const CalcNumber *numberIn(const QTableWidgetItem *item);
    static const BinOp *operationIn(const QTableWidgetItem *item);
    TapeValues values(int row) const;

    void appendRow();
    // A number in a cell, or the operation in column 1 of a row, replacing
    // what the cell held.
    void setNumber(int row, int column, const CalcNumber &number);
    void setOperation(int row, const BinOp &op);
    void removeOperation(int row);
    // Every item deleted and no row left.
    void clear();
    // The rows added at the end, as they are.
    void appendRows(const QVector<TapeValues> &rows);

signals:
    // The rows from firstRow on may differ from what they were: a row
    // added, a cell replaced, rows gone (firstRow is then the new row count).
    void changed(int firstRow);
    // The table was emptied with everything in it, its header labels too.
    void cleared();

private:
    QTableWidget *view;
};

#endif // TAPE_H
