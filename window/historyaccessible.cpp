// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "historyaccessible.h"

#include "historyview.h"
#include "operationcatalogue.h"
#include "spokenwords.h"
#include "tape.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPersistentModelIndex>
#include <QPointer>

namespace {

QAccessibleInterface *historyFactory(const QString &className, QObject *object)
{
    // A HistoryView reports itself as the QTableWidget it is.
    if (className != QLatin1String("QTableWidget"))
        return nullptr;
    // Other table widgets fail this cast, and the null answer leaves them to Qt's own interface.
    // So does a HistoryView whose base class is still being constructed.
    auto *view = dynamic_cast<HistoryView *>(object);
    return view ? new HistoryAccessible(view) : nullptr;
}

// A cell in words: an operation by its key's word, a number in the
// precision the display shows once it is taken back, and the number that an
// operation gave with "equals" before it, so that each row reads as a
// sentence: "2 plus 3", "equals 5".
QString cellName(const QTableWidget *view, int row, int column)
{
    // An operation is tried first, then a number; a cell with neither gets an empty name.
    const QTableWidgetItem *item = view->item(row, column);
    if (const BinOp *op = Tape::operationIn(item))
        return SpokenWords::operation(*op);
    const CalcNumber *number = Tape::numberIn(item);
    if (!number)
        return QString();
    const QString words = SpokenWords::number(number->toString(DisplayPrecision));
    // Only the first column can hold the result of the row above, and row 0 has no row above it.
    if (column != 0 || row == 0)
        return words;
    const BinOp *before = Tape::operationIn(view->item(row - 1, 1));
    // A unary operation gives its result without a second operand; another kind counts only once
    // the third column of its row holds a number. With 2, plus and 3 in row 0, the first cell of
    // row 1 reads "equals 5".
    const bool result = before && (before->kind == BinOp::Unary || Tape::numberIn(view->item(row - 1, 2)));
    if (!result)
        return words;
    // The two-argument arg() fills both places in one pass, so a percent sign in the words is not
    // taken for a placeholder.
    return QCoreApplication::translate("CalcWindow", "%1 %2", "equals, then the result: equals 5")
        .arg(equalsOperation().spokenWord(), words);
}

// One cell of the history.
class HistoryCell : public QAccessibleInterface,
                    public QAccessibleTableCellInterface,
                    public QAccessibleActionInterface
{
public:
    HistoryCell(HistoryView *view, const QModelIndex &index) : view(view), index(index) {}

    // Uses view and index unchecked, so callers test isValid() first.
    bool isNumber() const { return Tape::numberIn(view->item(index.row(), index.column())); }

    // QAccessibleInterface
    bool isValid() const override { return view && index.isValid(); }
    // A cell is no QObject, so Qt cannot find its interface by object. HistoryAccessible::child()
    // registers it by hand for that reason.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    // Gives the interface Qt keeps for the view, the same pointer at each call; indexOfChild()
    // relies on that when it compares parents.
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(view); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return QString();
        if (t == QAccessible::Name)
            return cellName(view, index.row(), index.column());
        if (t == QAccessible::Description)
            return index.data(Qt::AccessibleDescriptionRole).toString();
        return QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        // visualRect() is in viewport coordinates, so the viewport does the mapping; the view
        // itself would be off by its frame and headers.
        const QRect r = view->visualRect(index);
        return QRect(view->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State st;
        if (!isValid()) {
            st.invalid = true;
            return st;
        }
        // A cell scrolled out of the viewport stays valid but is reported as invisible; one partly
        // in view counts as visible.
        if (!view->visualRect(index).intersects(view->viewport()->rect()))
            st.invisible = true;
        const Qt::ItemFlags flags = index.flags();
        if (!(flags & Qt::ItemIsEnabled))
            st.disabled = true;
        if (flags & Qt::ItemIsSelectable) {
            st.selectable = true;
            st.focusable = true;
        }
        st.selected = view->selectionModel()->isSelected(index);
        // The current cell has the focus only while its table has it.
        st.focused = view->hasFocus() && view->currentIndex() == index;
        return st;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Each interface is a separate base class at its own address, so the pointer must be cast
        // to the exact type before it becomes void.
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface *>(this);
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override { return isValid() && view->selectionModel()->isSelected(index); }
    QList<QAccessibleInterface *> columnHeaderCells() const override
    {
        // The column headers follow the corner, which is child 0, so column 0 has its header at
        // child 1.
        QAccessibleInterface *header = isValid() ? table()->child(1 + index.column()) : nullptr;
        return header ? QList<QAccessibleInterface *>{header} : QList<QAccessibleInterface *>();
    }
    QList<QAccessibleInterface *> rowHeaderCells() const override
    {
        // Each row of children starts with its row header. With three columns, row 1 has its
        // header at child (1 + 1) * 4 = 8.
        QAccessibleInterface *header =
            isValid() ? table()->child((index.row() + 1) * (view->columnCount() + 1)) : nullptr;
        return header ? QList<QAccessibleInterface *>{header} : QList<QAccessibleInterface *>();
    }
    int columnIndex() const override { return isValid() ? index.column() : -1; }
    int rowIndex() const override { return isValid() ? index.row() : -1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

    // QAccessibleActionInterface: a number cell is pressed as it is clicked.
    QStringList actionNames() const override
    {
        // isValid() has to come first, as isNumber() uses the view and the index unchecked.
        // Operations and empty cells offer no action.
        return isValid() && isNumber() ? QStringList{pressAction()} : QStringList();
    }
    QString localizedActionDescription(const QString &name) const override
    {
        if (name == pressAction())
            return QCoreApplication::translate("CalcWindow", "Takes the number back");
        return QAccessibleActionInterface::localizedActionDescription(name);
    }
    void doAction(const QString &name) override
    {
        // Checked again here, since the cell may have changed or gone after its actions were
        // listed. The press goes through clickCell(), so the view handles it and this class does
        // not touch the tape.
        if (name == pressAction() && isValid() && isNumber())
            view->clickCell(index);
    }
    QStringList keyBindingsForAction(const QString &) const override { return QStringList(); }

private:
    // Becomes null when the view is deleted, so an interface that a screen reader still holds
    // reports itself invalid.
    QPointer<HistoryView> view;
    // Follows its cell when rows are inserted or removed before it, and becomes invalid when its
    // own row is removed.
    QPersistentModelIndex index;
};

// A column header, a row header, or (with no orientation) the corner.
class HistoryHeader : public QAccessibleInterface
{
public:
    HistoryHeader(HistoryView *view, int section, int orientation)
        : view(view), section(section), orientation(orientation) {}

    // Null for the corner as well as for a deleted view; text(), rect() and state() all build on
    // this.
    QHeaderView *header() const
    {
        if (!view)
            return nullptr;
        if (orientation == Qt::Horizontal)
            return view->horizontalHeader();
        if (orientation == Qt::Vertical)
            return view->verticalHeader();
        return nullptr;
    }

    // Checked against the present counts, so a row header turns invalid once the tape is shorter
    // than its row. The corner stays valid as long as the view exists.
    bool isValid() const override
    {
        if (!view)
            return false;
        if (orientation == Qt::Horizontal)
            return section < view->columnCount();
        if (orientation == Qt::Vertical)
            return section < view->rowCount();
        return true;
    }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(view); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !header() || !isValid())
            return QString();
        const auto o = Qt::Orientation(orientation);
        // A text meant for accessibility wins over the caption shown, which serves when there is
        // none.
        QString text = view->model()->headerData(section, o, Qt::AccessibleTextRole).toString();
        return text.isEmpty() ? view->model()->headerData(section, o, Qt::DisplayRole).toString() : text;
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        QHeaderView *h = header();
        if (!h || h->isHidden() || !isValid())
            return QRect();
        const QPoint origin = h->viewport()->mapToGlobal(QPoint(0, 0));
        // Already allows for scrolling, so it can be negative. A column at position 100 and 80
        // wide, with the viewport's left edge at 40 on the screen, gets x = 140 and width 80.
        const int position = h->sectionViewportPosition(section);
        const int size = h->sectionSize(section);
        return orientation == Qt::Horizontal ? QRect(origin.x() + position, origin.y(), size, h->height())
                                             : QRect(origin.x(), origin.y() + position, h->width(), size);
    }
    QAccessible::Role role() const override
    {
        if (orientation == Qt::Horizontal)
            return QAccessible::ColumnHeader;
        if (orientation == Qt::Vertical)
            return QAccessible::RowHeader;
        return QAccessible::Pane;
    }
    QAccessible::State state() const override
    {
        QAccessible::State st;
        QHeaderView *h = header();
        // The corner has no header view, so it is reported as invisible at all times.
        if (!h || h->isHidden())
            st.invisible = true;
        return st;
    }

private:
    QPointer<HistoryView> view;
    int section;
    // An int, not a Qt::Orientation, because the corner is stored as 0, which is neither
    // Horizontal nor Vertical.
    int orientation;
};

} // namespace

// Call it with a fully constructed HistoryView, or the cast in historyFactory() fails. The query
// either finds the interface made earlier or has the factory make one; only one of another type is
// thrown away, and the next query replaces it.
void HistoryAccessible::install(HistoryView *history)
{
    static bool installed = false;
    if (!installed) {
        installed = true;
        QAccessible::installFactory(historyFactory);
    }
    // While accessibility is on, the table announces its new model as it is
    // built, before it is a HistoryView: Qt made its own interface then.
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(history);
    if (made && !dynamic_cast<HistoryAccessible *>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

HistoryAccessible::HistoryAccessible(HistoryView *history)
    : QAccessibleWidget(history, QAccessible::Table)
{
}

HistoryAccessible::~HistoryAccessible()
{
    // The children are registered with Qt, which would otherwise keep them after their table's
    // interface is gone.
    forgetChildren();
}

HistoryView *HistoryAccessible::view() const
{
    return static_cast<HistoryView *>(widget());
}

// Children are numbered row by row over a grid with one extra row for the column headers and one
// extra column for the row headers. With three columns, cell (0, 0) is 1 * 4 + 0 + 1 = 5. child()
// does the reverse, so the two must change together.
int HistoryAccessible::childIndex(int row, int column) const
{
    return (row + 1) * (view()->columnCount() + 1) + column + 1;
}

// Makes children only when they are asked for and keeps their ids, so the same index gives the
// same interface until forgetChildren() runs.
QAccessibleInterface *HistoryAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // An unknown index gives id 0, which belongs to no interface, so the code goes on to make the
    // child.
    if (QAccessibleInterface *known = QAccessible::accessibleInterface(children.value(index)))
        return known;
    const int width = view()->columnCount() + 1;
    // Undoes childIndex(), with -1 standing for the header row or header column. With three
    // columns, child 6 gives 6 / 4 - 1 = 0 and 6 % 4 - 1 = 1, the cell in row 0, column 1; child 2
    // gives row -1, the header of column 1.
    const int row = index / width - 1;
    const int column = index % width - 1;
    QAccessibleInterface *made;
    if (row < 0)
        made = new HistoryHeader(view(), column, column < 0 ? 0 : int(Qt::Horizontal));
    else if (column < 0)
        made = new HistoryHeader(view(), row, Qt::Vertical);
    else
        made = new HistoryCell(view(), view()->model()->index(row, column));
    // From here on Qt's registry owns the interface, and it is deleted through its id. The two
    // maps are inverses of each other and are filled and cleared together.
    const QAccessible::Id id = QAccessible::registerAccessibleInterface(made);
    children.insert(index, id);
    childNumbers.insert(id, index);
    return made;
}

int HistoryAccessible::childCount() const
{
    // Counts the headers and the corner too: two rows of three columns make 3 * 4 = 12 children.
    return (view()->rowCount() + 1) * (view()->columnCount() + 1);
}

int HistoryAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // uniqueId() registers an interface it does not know; this table's own
    // children are all registered.
    if (!child || child->parent() != this)
        return -1;
    return childNumbers.value(QAccessible::uniqueId(const_cast<QAccessibleInterface *>(child)), -1);
}

QAccessibleInterface *HistoryAccessible::childAt(int x, int y) const
{
    // The position comes in screen coordinates, while indexAt() expects those of the viewport. A
    // point below the last row gives null.
    const QPoint point = view()->viewport()->mapFromGlobal(QPoint(x, y));
    const QModelIndex index = view()->indexAt(point);
    return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
}

QAccessibleInterface *HistoryAccessible::focusChild() const
{
    const QModelIndex current = view()->currentIndex();
    // Follows the same rule as HistoryCell::state(): no cell has the focus while the table does
    // not.
    if (!view()->hasFocus() || !current.isValid())
        return nullptr;
    return cellAt(current.row(), current.column());
}

QAccessible::State HistoryAccessible::state() const
{
    QAccessible::State st = QAccessibleWidget::state();
    // With a current cell, the focus is on the cell, not on the table.
    if (view()->currentIndex().isValid())
        st.focused = false;
    return st;
}

void *HistoryAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface *HistoryAccessible::caption() const
{
    return nullptr;
}

QAccessibleInterface *HistoryAccessible::summary() const
{
    return nullptr;
}

QAccessibleInterface *HistoryAccessible::cellAt(int row, int column) const
{
    // Without this check a column that is too large would land on another child: with three
    // columns, (0, 3) gives 4 + 3 + 1 = 8, the header of row 1.
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return nullptr;
    return child(childIndex(row, column));
}

int HistoryAccessible::selectedCellCount() const
{
    return view()->selectionModel()->selectedIndexes().size();
}

QList<QAccessibleInterface *> HistoryAccessible::selectedCells() const
{
    QList<QAccessibleInterface *> cells;
    const auto selected = view()->selectionModel()->selectedIndexes();
    for (const QModelIndex &index : selected) {
        // Makes the interfaces of selected cells that nobody has asked for yet.
        if (QAccessibleInterface *cell = cellAt(index.row(), index.column()))
            cells << cell;
    }
    return cells;
}

QString HistoryAccessible::columnDescription(int column) const
{
    // Reads the display text only, unlike HistoryHeader::text(), which tries the accessible text
    // first.
    return view()->model()->headerData(column, Qt::Horizontal).toString();
}

QString HistoryAccessible::rowDescription(int row) const
{
    return view()->model()->headerData(row, Qt::Vertical).toString();
}

int HistoryAccessible::selectedColumnCount() const
{
    return selectedColumns().size();
}

int HistoryAccessible::selectedRowCount() const
{
    return selectedRows().size();
}

int HistoryAccessible::columnCount() const
{
    return view()->columnCount();
}

int HistoryAccessible::rowCount() const
{
    return view()->rowCount();
}

QList<int> HistoryAccessible::selectedColumns() const
{
    QList<int> columns;
    // The selection model lists a column here only if it is selected in every row, so one selected
    // cell among several rows adds nothing.
    for (const QModelIndex &index : view()->selectionModel()->selectedColumns())
        columns << index.column();
    return columns;
}

QList<int> HistoryAccessible::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex &index : view()->selectionModel()->selectedRows())
        rows << index.row();
    return rows;
}

bool HistoryAccessible::isColumnSelected(int column) const
{
    return view()->selectionModel()->isColumnSelected(column, QModelIndex());
}

bool HistoryAccessible::isRowSelected(int row) const
{
    return view()->selectionModel()->isRowSelected(row, QModelIndex());
}

// The history selects one cell at a time: whole rows and columns are never
// selected.
bool HistoryAccessible::selectRow(int)
{
    // False tells the caller that the request was not carried out.
    return false;
}

bool HistoryAccessible::selectColumn(int)
{
    return false;
}

bool HistoryAccessible::unselectRow(int)
{
    return false;
}

bool HistoryAccessible::unselectColumn(int)
{
    return false;
}

// Changed data needs nothing here, because cells read their text and state from the view at each
// call and store none of it.
void HistoryAccessible::modelChange(QAccessibleTableModelChangeEvent *event)
{
    // Rows added at the end leave every child where it was; anything else
    // moves children, so they are made anew when asked for.
    if (event->modelChangeType() == QAccessibleTableModelChangeEvent::DataChanged)
        return;
    // The row count already includes the new rows. With three columns and two rows the children
    // are 0 to 11; a third row at the end adds 12 to 15, while one inserted at the top would move
    // each cell by 4.
    if (event->modelChangeType() == QAccessibleTableModelChangeEvent::RowsInserted
        && event->lastRow() == rowCount() - 1)
        return;
    // Pointers that child() gave out earlier are no longer usable after this.
    forgetChildren();
}

void HistoryAccessible::forgetChildren()
{
    // The ids are copied and both maps emptied before anything is deleted, so a call that arrives
    // during the deletion cannot find a child that is already gone.
    const auto ids = children.values();
    children.clear();
    childNumbers.clear();
    for (QAccessible::Id id : ids)
        QAccessible::deleteAccessibleInterface(id);
}
