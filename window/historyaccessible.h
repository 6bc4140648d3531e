// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef HISTORYACCESSIBLE_H
#define HISTORYACCESSIBLE_H

#include <QAccessibleWidget>
#include <QHash>

class QTableWidget;

// The history table as a screen reader sees it. Qt's own table interface
// reports the current cell as focused, and announces it as the focus
// whenever it moves, even while the keyboard focus is on a key: evaluation
// makes the newest row current after every operation, so two objects
// claimed the focus. Here a cell is focused only while the table has the
// keyboard focus, false focus announcements are dropped, and a number cell
// can be pressed through its action to take the number back, as a click on
// it does. Children are laid out as Qt lays them out (a corner, a row of
// column headers, then for each row its header and cells), so that the
// child numbers in the view's own events point at the right cells.
class HistoryAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    // Gives the table this interface, in place of Qt's.
    static void install(QTableWidget *history);

    explicit HistoryAccessible(QTableWidget *history);
    ~HistoryAccessible() override;

    // QAccessibleInterface
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableInterface
    QAccessibleInterface *caption() const override;
    QAccessibleInterface *summary() const override;
    QAccessibleInterface *cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface *> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    void modelChange(QAccessibleTableModelChangeEvent *event) override;

    // The child number of a cell, as the view counts it in its events.
    int childIndex(int row, int column) const;

private:
    QTableWidget *view() const;
    void forgetChildren();

    mutable QHash<int, QAccessible::Id> children;
};

#endif // HISTORYACCESSIBLE_H
