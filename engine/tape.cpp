// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tape.h"

#include "historyitems.h"

#include <QTableWidget>
#include <QThread>

#include <functional>
#include <vector>

namespace {

// Rows added at once are made into items on up to this many threads, each
// with at least this many rows: below that a thread costs more than it saves.
constexpr int MaxSlices = 8;
constexpr int MinRowsPerSlice = 1000;

QTableWidgetItem *numberItem(const CalcNumber &number)
{
    return number.kind == CalcNumber::Empty ? nullptr : new NumberTableWidgetItem(number);
}

// The items of rows [first, end), three to a row. An item is a plain value
// until it is placed, so this runs on any thread.
void makeItems(const QVector<TapeValues> &rows, int first, int end, QTableWidgetItem **items)
{
    for (int r = first; r < end; ++r) {
        const TapeValues &row = rows.at(r);
        QTableWidgetItem **cells = items + size_t(r) * 3;
        cells[0] = numberItem(row.value);
        cells[1] = row.hasOperation ? new BinOpTableWidgetItem(row.operation) : nullptr;
        cells[2] = numberItem(row.operand);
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
    auto *number = dynamic_cast<const NumberTableWidgetItem *>(item);
    return number ? &number->number : nullptr;
}

const BinOp *Tape::operationIn(const QTableWidgetItem *item)
{
    auto *op = dynamic_cast<const BinOpTableWidgetItem *>(item);
    return op ? &op->op : nullptr;
}

const CalcNumber *Tape::number(int row, int column) const
{
    return numberIn(view->item(row, column));
}

const BinOp *Tape::operation(int row) const
{
    return operationIn(view->item(row, 1));
}

TapeValues Tape::values(int row) const
{
    TapeValues values;
    if (const CalcNumber *value = number(row, 0))
        values.value = *value;
    if (const BinOp *op = operation(row)) {
        values.hasOperation = true;
        values.operation = *op;
    }
    if (const CalcNumber *operand = number(row, 2))
        values.operand = *operand;
    return values;
}

void Tape::appendRow()
{
    view->setRowCount(view->rowCount() + 1);
    emit changed(view->rowCount() - 1);
}

void Tape::setNumber(int row, int column, const CalcNumber &number)
{
    view->setItem(row, column, new NumberTableWidgetItem(number));
    emit changed(row);
}

void Tape::setOperation(int row, const BinOp &op)
{
    view->setItem(row, 1, new BinOpTableWidgetItem(op));
    emit changed(row);
}

void Tape::removeOperation(int row)
{
    delete view->takeItem(row, 1);
    emit changed(row);
}

void Tape::clear()
{
    view->clear();
    view->setRowCount(0);
    emit changed(0);
    emit cleared();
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
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < 3; ++c) {
            if (QTableWidgetItem *item = items[size_t(r) * 3 + c])
                view->setItem(first + r, c, item);
        }
    }
    emit changed(first);
}
