// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "historyaccessible.h"

#include "tape.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMetaObject>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTableWidget>

namespace {

// Marks the tables that get this interface.
const char historyProperty[] = "korvaneHistory";

QTableWidget *historyTable(QObject *object)
{
    auto *table = qobject_cast<QTableWidget *>(object);
    return table && table->property(historyProperty).toBool() ? table : nullptr;
}

QAccessibleInterface *historyFactory(const QString &className, QObject *object)
{
    if (className != QLatin1String("QTableWidget"))
        return nullptr;
    QTableWidget *table = historyTable(object);
    return table ? new HistoryAccessible(table) : nullptr;
}

QAccessible::UpdateHandler previousHandler = nullptr;
// Set while an event is handed on to the platform: Qt applies a model change
// to the table's interface before it calls the handler, and once more when
// the event goes round again.
bool passingOn = false;

void passOn(QAccessibleEvent *event);

// A cell announced as the focus while the keyboard focus is elsewhere is a
// false claim; the table itself announced as the focus means its current
// cell has it.
void updateHandler(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::Focus) {
        if (QTableWidget *table = historyTable(event->object())) {
            if (event->child() >= 0 && !table->hasFocus())
                return;
            const QModelIndex current = table->currentIndex();
            auto *iface = dynamic_cast<HistoryAccessible *>(QAccessible::queryAccessibleInterface(table));
            if (event->child() < 0 && current.isValid() && iface) {
                QAccessibleEvent onCell(table, QAccessible::Focus);
                onCell.setChild(iface->childIndex(current.row(), current.column()));
                passOn(&onCell);
                return;
            }
        }
    }
    passOn(event);
}

void passOn(QAccessibleEvent *event)
{
    if (previousHandler) {
        previousHandler(event);
        return;
    }
    // Without a handler, updateAccessibility() hands the event to the
    // platform's bridge.
    QAccessible::installUpdateHandler(nullptr);
    passingOn = true;
    QAccessible::updateAccessibility(event);
    passingOn = false;
    QAccessible::installUpdateHandler(updateHandler);
}

QString itemText(const QModelIndex &index)
{
    QString text = index.data(Qt::AccessibleTextRole).toString();
    return text.isEmpty() ? index.data(Qt::DisplayRole).toString() : text;
}

// One cell of the history.
class HistoryCell : public QAccessibleInterface,
                    public QAccessibleTableCellInterface,
                    public QAccessibleActionInterface
{
public:
    HistoryCell(QTableWidget *view, const QModelIndex &index) : view(view), index(index) {}

    bool isNumber() const
    {
        return Tape::numberIn(view->item(index.row(), index.column()));
    }

    // QAccessibleInterface
    bool isValid() const override { return view && index.isValid(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(view); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return QString();
        if (t == QAccessible::Name)
            return itemText(index);
        if (t == QAccessible::Description)
            return index.data(Qt::AccessibleDescriptionRole).toString();
        return QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!isValid())
            return QRect();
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
        auto *t = table() ? table()->tableInterface() : nullptr;
        QAccessibleInterface *header = t && isValid() ? table()->child(1 + index.column()) : nullptr;
        return header ? QList<QAccessibleInterface *>{header} : QList<QAccessibleInterface *>();
    }
    QList<QAccessibleInterface *> rowHeaderCells() const override
    {
        auto *t = table() ? table()->tableInterface() : nullptr;
        QAccessibleInterface *header =
            t && isValid() ? table()->child((index.row() + 1) * (t->columnCount() + 1)) : nullptr;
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
        if (name != pressAction() || !isValid() || !isNumber())
            return;
        // What a click on the cell does: it becomes the current and selected
        // cell, comes into view, and the view reports the click.
        const QModelIndex clicked = index;
        view->setCurrentIndex(clicked);
        view->scrollTo(clicked);
        QMetaObject::invokeMethod(view, "clicked", Q_ARG(QModelIndex, clicked));
    }
    QStringList keyBindingsForAction(const QString &) const override { return QStringList(); }

private:
    QPointer<QTableWidget> view;
    QPersistentModelIndex index;
};

// A column header, a row header, or (with no orientation) the corner.
class HistoryHeader : public QAccessibleInterface
{
public:
    HistoryHeader(QTableWidget *view, int section, int orientation)
        : view(view), section(section), orientation(orientation) {}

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
        if (!h || h->isHidden())
            st.invisible = true;
        return st;
    }

private:
    QPointer<QTableWidget> view;
    int section;
    int orientation;
};

} // namespace

void HistoryAccessible::install(QTableWidget *history)
{
    static bool installed = false;
    if (!installed) {
        installed = true;
        QAccessible::installFactory(historyFactory);
        previousHandler = QAccessible::installUpdateHandler(updateHandler);
    }
    history->setProperty(historyProperty, true);
    // An interface made before this one was installed is made anew.
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(history);
    if (made && !dynamic_cast<HistoryAccessible *>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

HistoryAccessible::HistoryAccessible(QTableWidget *history)
    : QAccessibleWidget(history, QAccessible::Table)
{
}

HistoryAccessible::~HistoryAccessible()
{
    forgetChildren();
}

QTableWidget *HistoryAccessible::view() const
{
    return static_cast<QTableWidget *>(widget());
}

int HistoryAccessible::childIndex(int row, int column) const
{
    return (row + 1) * (view()->columnCount() + 1) + column + 1;
}

QAccessibleInterface *HistoryAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    if (QAccessibleInterface *known = QAccessible::accessibleInterface(children.value(index)))
        return known;
    const int width = view()->columnCount() + 1;
    const int row = index / width - 1;
    const int column = index % width - 1;
    QAccessibleInterface *made;
    if (row < 0)
        made = new HistoryHeader(view(), column, column < 0 ? 0 : int(Qt::Horizontal));
    else if (column < 0)
        made = new HistoryHeader(view(), row, Qt::Vertical);
    else
        made = new HistoryCell(view(), view()->model()->index(row, column));
    children.insert(index, QAccessible::registerAccessibleInterface(made));
    return made;
}

int HistoryAccessible::childCount() const
{
    return (view()->rowCount() + 1) * (view()->columnCount() + 1);
}

int HistoryAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface *>(child));
    for (auto it = children.cbegin(); it != children.cend(); ++it) {
        if (it.value() == id)
            return it.key();
    }
    return -1;
}

QAccessibleInterface *HistoryAccessible::childAt(int x, int y) const
{
    const QPoint point = view()->viewport()->mapFromGlobal(QPoint(x, y));
    const QModelIndex index = view()->indexAt(point);
    return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
}

QAccessibleInterface *HistoryAccessible::focusChild() const
{
    const QModelIndex current = view()->currentIndex();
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
        if (QAccessibleInterface *cell = cellAt(index.row(), index.column()))
            cells << cell;
    }
    return cells;
}

QString HistoryAccessible::columnDescription(int column) const
{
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

void HistoryAccessible::modelChange(QAccessibleTableModelChangeEvent *event)
{
    if (passingOn)
        return;
    // Rows added at the end leave every child where it was; anything else
    // moves children, so they are made anew when asked for.
    if (event->modelChangeType() == QAccessibleTableModelChangeEvent::DataChanged)
        return;
    if (event->modelChangeType() == QAccessibleTableModelChangeEvent::RowsInserted
        && event->lastRow() == rowCount() - 1)
        return;
    forgetChildren();
}

void HistoryAccessible::forgetChildren()
{
    const auto ids = children.values();
    children.clear();
    for (QAccessible::Id id : ids)
        QAccessible::deleteAccessibleInterface(id);
}
