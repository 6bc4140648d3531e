// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef HISTORYACCESSIBLE_H
#define HISTORYACCESSIBLE_H

#include <QAccessibleWidget>
#include <QHash>

class HistoryView;

// The history table as a screen reader sees it. Qt's own table interface
// cannot be given other cells, and its cells do not fit the history: each
// reports itself focused whenever it is current, so two objects had the
// focus while a key had it, and each offers a Toggle action that selects it.
// Here a cell is focused only while the table has the keyboard focus, and a
// number cell is pressed through its action to take the number back, as a
// click on it does; an operation cell has no action. Children are laid out
// as Qt lays them out (a corner, a row of column headers, then for each row
// its header and cells), so that the child numbers in the view's own events
// point at the right cells, and a child and its number are found from each
// other in constant time, however long the tape.
class HistoryAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    // Gives the view this interface in place of Qt's; called as it is made.
    static void install(HistoryView *history);

    explicit HistoryAccessible(HistoryView *history);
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

private:
    HistoryView *view() const;
    int childIndex(int row, int column) const;
    void forgetChildren();

    // The children made so far by child number, and the numbers by child.
    mutable QHash<int, QAccessible::Id> children;
    mutable QHash<QAccessible::Id, int> childNumbers;
};

#endif // HISTORYACCESSIBLE_H
