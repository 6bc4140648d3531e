// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tape.h"

#include "calcstate.h"
#include "cellbatch.h"
#include "historyitems.h"
#include "tapeedits.h"

#include <QTableWidget>
#include <QThread>

#include <functional>
#include <vector>

namespace {

// Rows added at once are made into items on up to this many threads, each
// with at least this many rows: below that a thread costs more than it saves.
constexpr int MaxSlices = 8;
constexpr int MinRowsPerSlice = 1000;

QTableWidgetItem *numberItem(const CalcNumber &number, const CellOrigin &origin)
{
    return number.kind == CalcNumber::Empty ? nullptr : new NumberTableWidgetItem(number, origin);
}

// The items of rows [first, end), three to a row, their texts made. An
// item is a plain value until it is placed, so this runs on any thread.
void makeItems(const QVector<TapeValues> &rows, int first, int end, QTableWidgetItem **items)
{
    for (int r = first; r < end; ++r) {
        const TapeValues &row = rows.at(r);
        QTableWidgetItem **cells = items + size_t(r) * 3;
        cells[0] = numberItem(row.value, row.valueOrigin);
        cells[1] = row.hasOperation ? new BinOpTableWidgetItem(row.operation) : nullptr;
        cells[2] = numberItem(row.operand, row.operandOrigin);
        for (int c = 0; c < 3; c += 2) {
            if (cells[c])
                cells[c]->text();
        }
    }
}

} // namespace

Tape::Tape(QTableWidget *table)
    : QObject(table), view(table)
{
}

int Tape::rowCount() const
{
    return view->rowCount();
}

const CalcNumber *Tape::numberIn(const QTableWidgetItem *item)
{
    auto *number = itemAs<NumberTableWidgetItem>(item);
    return number ? &number->number : nullptr;
}

const BinOp *Tape::operationIn(const QTableWidgetItem *item)
{
    auto *op = itemAs<BinOpTableWidgetItem>(item);
    return op ? &op->op : nullptr;
}

const CalcNumber *Tape::number(int row, int column) const
{
    return numberIn(view->item(row, column));
}

CellOrigin Tape::origin(int row, int column) const
{
    auto *number = itemAs<NumberTableWidgetItem>(view->item(row, column));
    return number ? number->origin : CellOrigin();
}

const BinOp *Tape::operation(int row) const
{
    return operationIn(view->item(row, 1));
}

TapeValues Tape::values(int row) const
{
    TapeValues values;
    if (const CalcNumber *value = number(row, 0)) {
        values.value = *value;
        values.valueOrigin = origin(row, 0);
    }
    if (const BinOp *op = operation(row)) {
        values.hasOperation = true;
        values.operation = *op;
    }
    if (const CalcNumber *operand = number(row, 2)) {
        values.operand = *operand;
        values.operandOrigin = origin(row, 2);
    }
    return values;
}

void Tape::appendRow()
{
    const int first = view->rowCount();
    view->setRowCount(first + 1);
    appendRecorded(first, 1);
    emit changed(first);
}

void Tape::setNumber(int row, int column, const CalcNumber &number, const CellOrigin &origin)
{
    place(row, column, new NumberTableWidgetItem(number, origin));
    emit changed(row);
}

void Tape::setOperation(int row, const BinOp &op)
{
    // The same key again changes nothing (it is no step for Undo).
    const BinOp *held = operation(row);
    if (held && held->kind == op.kind && held->label == op.label && held->binaryFn == op.binaryFn
        && held->unaryFn == op.unaryFn)
        return;
    place(row, 1, new BinOpTableWidgetItem(op));
    emit changed(row);
}

void Tape::removeOperation(int row)
{
    if (!view->item(row, 1))
        return;
    place(row, 1, nullptr);
    emit changed(row);
}

void Tape::clear()
{
    // Ends with no row left, so it tells the views of no cell.
    CellBatch batch(view);
    if (recording) {
        // The rows are moved aside whole, for an undo to put them back.
        TapeEdits::Edit edit;
        edit.kind = TapeEdits::Edit::Clear;
        edit.count = view->rowCount();
        takeRowsAside(batch, 0, edit.count, edit.aside);
        recording->edits.push_back(std::move(edit));
    }
    batch.loud();
    view->clear();
    view->setRowCount(0);
    emit changed(0);
    emit cleared();
}

void Tape::place(int row, int column, QTableWidgetItem *item)
{
    CellBatch batch(view);
    place(batch, row, column, item);
}

void Tape::place(CellBatch &batch, int row, int column, QTableWidgetItem *item)
{
    if (!item && !view->item(row, column))
        return;
    if (!recording) {
        if (item)
            batch.put(row, column, item);
        else
            delete batch.take(row, column);
        return;
    }
    TapeEdits::Edit edit;
    edit.row = row;
    edit.column = column;
    edit.item = item;
    swapCell(batch, row, column, edit.item);
    recording->edits.push_back(std::move(edit));
}

void Tape::appendRecorded(int first, int count)
{
    if (!recording)
        return;
    TapeEdits::Edit edit;
    edit.kind = TapeEdits::Edit::Rows;
    edit.row = first;
    edit.count = count;
    recording->edits.push_back(std::move(edit));
}

// The cell takes item, and item becomes what the cell held.
void Tape::swapCell(CellBatch &batch, int row, int column, QTableWidgetItem *&item)
{
    QTableWidgetItem *held = batch.take(row, column);
    if (item)
        batch.put(row, column, item);
    item = held;
}

void Tape::takeRowsAside(CellBatch &batch, int first, int end, std::vector<QTableWidgetItem *> &aside)
{
    aside.assign(size_t(end - first) * 3, nullptr);
    for (int r = first; r < end; ++r) {
        for (int c = 0; c < 3; ++c)
            aside[size_t(r - first) * 3 + c] = batch.take(r, c);
    }
}

void Tape::placeRows(CellBatch &batch, int first, std::vector<QTableWidgetItem *> &aside)
{
    const int rows = int(aside.size() / 3);
    batch.loud();
    view->setRowCount(first + rows);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < 3; ++c) {
            if (QTableWidgetItem *item = aside[size_t(r) * 3 + c])
                batch.put(first + r, c, item);
        }
    }
    aside.clear();
    aside.shrink_to_fit();
}

void Tape::record(TapeEdits *edits)
{
    recording = edits;
}

void Tape::undo(TapeEdits &edits)
{
    replay(edits, false);
}

void Tape::redo(TapeEdits &edits)
{
    replay(edits, true);
}

// Forward, each edit done again in order; backward, each taken back from
// the last. A cell's edit swaps its item either way.
void Tape::replay(TapeEdits &edits, bool forward)
{
    if (edits.edits.empty())
        return;
    TapeEdits *wasRecording = recording;
    recording = nullptr;
    int first = view->rowCount();
    bool clearedAgain = false;
    {
        CellBatch batch(view);
        const auto apply = [&](TapeEdits::Edit &edit) {
            switch (edit.kind) {
            case TapeEdits::Edit::Cell:
                swapCell(batch, edit.row, edit.column, edit.item);
                first = qMin(first, edit.row);
                break;
            case TapeEdits::Edit::Number:
                swapNumber(batch, edit.row, edit.column, edit.number);
                first = qMin(first, edit.row);
                break;
            case TapeEdits::Edit::Rows:
                if (forward) {
                    placeRows(batch, edit.row, edit.aside);
                } else {
                    takeRowsAside(batch, edit.row, edit.row + edit.count, edit.aside);
                    batch.loud();
                    view->setRowCount(edit.row);
                }
                first = qMin(first, edit.row);
                break;
            case TapeEdits::Edit::Clear:
                if (forward) {
                    takeRowsAside(batch, 0, edit.count, edit.aside);
                    batch.loud();
                    view->clear();
                    view->setRowCount(0);
                    clearedAgain = true;
                } else {
                    placeRows(batch, 0, edit.aside);
                }
                first = 0;
                break;
            }
        };
        if (forward) {
            for (TapeEdits::Edit &edit : edits.edits)
                apply(edit);
        } else {
            for (auto it = edits.edits.rbegin(); it != edits.edits.rend(); ++it)
                apply(*it);
        }
    }
    recording = wasRecording;
    emit changed(first);
    if (clearedAgain)
        emit cleared();
}

bool Tape::isCorrectable(int row, int column) const
{
    auto *item = itemAs<NumberTableWidgetItem>(view->item(row, column));
    return item && item->origin.kind == CellOrigin::Entered;
}

bool Tape::correct(int row, int column, const CalcNumber &number)
{
    if (!isCorrectable(row, column))
        return false;
    // Most corrections change a number in every row below.
    if (recording)
        recording->edits.reserve(recording->edits.size() + size_t(view->rowCount() - row) + 1);
    CellBatch batch(view);
    CalcNumber entered = number;
    // As the entry becomes a number when an operation takes it.
    entered.makeDouble();
    renumber(batch, row, column, entered);

    // Down the tape in the order the cells were written: a row's value,
    // then its operand. A cell only ever follows cells written before it,
    // which are already recomputed when it is reached.
    const int rows = view->rowCount();
    for (int r = row; r < rows; ++r) {
        for (int c = 0; c <= 2; c += 2) {
            if (r == row && c <= column)
                continue;
            auto *item = itemAs<NumberTableWidgetItem>(view->item(r, c));
            if (!item || item->origin.kind == CellOrigin::Entered)
                continue;
            CalcNumber now;
            if (item->origin.kind == CellOrigin::Result) {
                if (c != 0 || !resultOfRow(r - 1, now))
                    continue;
            } else {
                const CellOrigin &from = item->origin;
                const CalcNumber *source = from.row < r || (from.row == r && from.column < c)
                    ? this->number(from.row, from.column) : nullptr;
                if (!source)
                    continue;
                now = *source;
                now.makeDouble();
            }
            // Bit for bit: an equal number leaves its cell alone, while -0
            // and 0 are told apart.
            if (!sameCalcNumber(now, item->number))
                renumber(batch, r, c, now);
        }
    }
    batch.loud();
    emit changed(row);
    return true;
}

// The number of a number cell's item changed in place, the one it held
// recorded while recording.
void Tape::renumber(CellBatch &batch, int row, int column, const CalcNumber &number)
{
    CalcNumber held = number;
    swapNumber(batch, row, column, held);
    if (!recording)
        return;
    TapeEdits::Edit edit;
    edit.kind = TapeEdits::Edit::Number;
    edit.row = row;
    edit.column = column;
    edit.number = std::move(held);
    recording->edits.push_back(std::move(edit));
}

// The number cell's item takes number, and number becomes what it held.
void Tape::swapNumber(CellBatch &batch, int row, int column, CalcNumber &number)
{
    auto *item = static_cast<NumberTableWidgetItem *>(view->item(row, column));
    Q_ASSERT(item && item->type() == NumberTableWidgetItem::Type);
    item->swapNumber(number);
    batch.changed(row, column);
}

bool Tape::resultOfRow(int row, CalcNumber &result) const
{
    const CalcNumber *left = row >= 0 ? number(row, 0) : nullptr;
    const BinOp *op = row >= 0 ? operation(row) : nullptr;
    if (!left || !op)
        return false;
    result = *left;
    if (op->kind == BinOp::Binary && op->binaryFn) {
        const CalcNumber *right = number(row, 2);
        if (!right)
            return false;
        (result.*op->binaryFn)(*right);
        return true;
    }
    if (op->kind == BinOp::Unary && op->unaryFn) {
        (result.*op->unaryFn)();
        return true;
    }
    return false;
}

void Tape::appendRows(const QVector<TapeValues> &rows)
{
    if (rows.isEmpty())
        return;
    // Making the items (each formats its number) is most of the time a long
    // tape takes; they are made in slices on several threads, then placed.
    std::vector<QTableWidgetItem *> items(size_t(rows.size()) * 3, nullptr);
    const int slices = qBound(1, qMin(QThread::idealThreadCount(), rows.size() / MinRowsPerSlice), MaxSlices);
    const int sliceRows = (rows.size() + slices - 1) / slices;
    std::vector<QThread *> helpers;
    for (int s = 1; s < slices; ++s) {
        const int first = s * sliceRows;
        helpers.push_back(QThread::create(makeItems, std::cref(rows), first, qMin(int(rows.size()), first + sliceRows),
                                          items.data()));
        helpers.back()->start();
    }
    makeItems(rows, 0, qMin(int(rows.size()), sliceRows), items.data());
    for (QThread *helper : helpers) {
        helper->wait();
        delete helper;
    }

    const int first = view->rowCount();
    view->setRowCount(first + rows.size());
    appendRecorded(first, rows.size());
    {
        CellBatch batch(view);
        for (int r = 0; r < rows.size(); ++r) {
            for (int c = 0; c < 3; ++c) {
                if (QTableWidgetItem *item = items[size_t(r) * 3 + c])
                    batch.put(first + r, c, item);
            }
        }
    }
    emit changed(first);
}
