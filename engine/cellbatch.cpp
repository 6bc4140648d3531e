// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cellbatch.h"

#include <QTableWidget>

#include <algorithm>

CellBatch::CellBatch(QTableWidget *table)
    : table(table)
{
}

CellBatch::~CellBatch()
{
    loud();
    const int last = std::min(lastRow, table->rowCount() - 1);
    if (firstRow < 0 || firstRow > last)
        return;
    QAbstractItemModel *model = table->model();
    // One cell keeps its own signal, so that a view repaints just that
    // cell, as it would have for the item alone.
    emit model->dataChanged(model->index(firstRow, firstColumn), model->index(last, lastColumn));
}

QTableWidgetItem *CellBatch::take(int row, int column)
{
    // An empty cell is touched too: a cell's edit puts an item where it
    // took one, and a run of rows is told as one range anyway.
    touch(row, column);
    return table->takeItem(row, column);
}

void CellBatch::put(int row, int column, QTableWidgetItem *item)
{
    touch(row, column);
    table->setItem(row, column, item);
}

void CellBatch::loud()
{
    if (!quiet)
        return;
    table->model()->blockSignals(wasBlocked);
    quiet = false;
}

void CellBatch::touch(int row, int column)
{
    if (!quiet) {
        wasBlocked = table->model()->blockSignals(true);
        quiet = true;
    }
    if (firstRow < 0) {
        firstRow = lastRow = row;
        firstColumn = lastColumn = column;
        return;
    }
    firstRow = std::min(firstRow, row);
    lastRow = std::max(lastRow, row);
    firstColumn = std::min(firstColumn, column);
    lastColumn = std::max(lastColumn, column);
}
