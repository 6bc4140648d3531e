// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef CELLBATCH_H
#define CELLBATCH_H

// Items placed in and taken from a table with its model quiet, its views
// told once, when the batch ends, of the cells it changed. Each item
// placed by QTableWidget on its own tells every view and the screen
// reader; on a long tape those signals were most of what a correction or
// an undone Clear All took.
//
// Rows must not be added or removed while the model is quiet: loud() lets
// it speak again before such a change (the cells touched are still told
// at the end, those past the last row left out).

class QTableWidget;
class QTableWidgetItem;

class CellBatch
{
public:
    explicit CellBatch(QTableWidget *table);
    ~CellBatch();
    CellBatch(const CellBatch &) = delete;
    CellBatch &operator=(const CellBatch &) = delete;

    // The cell's item, which the table no longer owns; null for none.
    QTableWidgetItem *take(int row, int column);
    // The cell holds item (not null); what it held is deleted.
    void put(int row, int column, QTableWidgetItem *item);
    // The cell's item changed in place.
    void changed(int row, int column) { touch(row, column); }
    // The model's signals on again, before rows are added or removed.
    void loud();

private:
    void touch(int row, int column);

    QTableWidget *table;
    bool quiet = false;
    bool wasBlocked = false;
    int firstRow = -1;
    int lastRow = -1;
    int firstColumn = -1;
    int lastColumn = -1;
};

#endif // CELLBATCH_H
