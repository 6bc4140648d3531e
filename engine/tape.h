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
#include "cellorigin.h"

#include <QObject>
#include <QVector>

#include <vector>

class CellBatch;
class QTableWidget;
class QTableWidgetItem;
class TapeEdits;

// One row of the tape as values: the value, the operation and the operand.
// A cell without a number holds an Empty number; a row without an operation
// has hasOperation false.
struct TapeValues
{
    CalcNumber value;
    bool hasOperation = false;
    BinOp operation;
    CalcNumber operand;
    CellOrigin valueOrigin;
    CellOrigin operandOrigin;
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
    // Where the number of a cell came from; Entered where it holds none.
    CellOrigin origin(int row, int column) const;
    // The operation of a row, or null where it has none.
    const BinOp *operation(int row) const;
    static const CalcNumber *numberIn(const QTableWidgetItem *item);
    static const BinOp *operationIn(const QTableWidgetItem *item);
    TapeValues values(int row) const;

    void appendRow();
    // A number in a cell, or the operation in column 1 of a row, replacing
    // what the cell held.
    void setNumber(int row, int column, const CalcNumber &number, const CellOrigin &origin = CellOrigin());
    void setOperation(int row, const BinOp &op);
    void removeOperation(int row);
    // Every item deleted and no row left.
    void clear();
    // The rows added at the end, as they are.
    void appendRows(const QVector<TapeValues> &rows);

    // An entered number replaced by another, and every number that follows
    // from it recomputed down the tape, as the same keys and clicks would
    // have given with that number typed: the results below, left to right,
    // and the numbers taken back from a cell that changed. False, and
    // nothing changed, where the cell holds no entered number.
    bool correct(int row, int column, const CalcNumber &number);
    // Whether the number of a cell is one that correct() takes.
    bool isCorrectable(int row, int column) const;

    // Every change from here on is recorded into edits, until record() is
    // called with null; edits must outlive the recording.
    void record(TapeEdits *edits);
    // What the recorded edits did is taken back, or, once taken back, done
    // again; nothing is recorded meanwhile.
    void undo(TapeEdits &edits);
    void redo(TapeEdits &edits);

signals:
    // The rows from firstRow on may differ from what they were: a row
    // added, a cell replaced, rows gone (firstRow is then the new row count).
    void changed(int firstRow);
    // The table was emptied with everything in it, its header labels too.
    void cleared();

private:
    // A cell's item replaced, the replaced one recorded while recording
    // (deleted otherwise); no signal.
    void place(int row, int column, QTableWidgetItem *item);
    void place(CellBatch &batch, int row, int column, QTableWidgetItem *item);
    void renumber(CellBatch &batch, int row, int column, const CalcNumber &number);
    void swapNumber(CellBatch &batch, int row, int column, CalcNumber &number);
    void appendRecorded(int first, int count);
    // What the operation of a row gives: false where it gives nothing.
    bool resultOfRow(int row, CalcNumber &result) const;
    void swapCell(CellBatch &batch, int row, int column, QTableWidgetItem *&item);
    void replay(TapeEdits &edits, bool forward);
    void takeRowsAside(CellBatch &batch, int first, int end, std::vector<QTableWidgetItem *> &aside);
    void placeRows(CellBatch &batch, int first, std::vector<QTableWidgetItem *> &aside);

    QTableWidget *view;
    TapeEdits *recording = nullptr;
};

#endif // TAPE_H
