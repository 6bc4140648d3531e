// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "historyview.h"

#include "historyaccessible.h"
#include "rownumbers.h"

#include <QAccessible>
#include <QTimerEvent>

HistoryView::HistoryView(QWidget *parent)
    : QTableWidget(parent)
{
    setVerticalHeader(new RowNumbers(this));
    HistoryAccessible::install(this);
}

void HistoryView::clickCell(const QModelIndex &index)
{
    setCurrentIndex(index);
    scrollTo(index);
    emit clicked(index);
}

void HistoryView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // QTableView adds to QAbstractItemView's handling (the editor, the
    // repaint, the scrolling) only the announcement of the new current cell
    // as the focus, in Qt 5.15 as in 6.4; without the keyboard focus, that
    // announcement would be false.
    if (hasFocus())
        QTableWidget::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous);
}

void HistoryView::focusInEvent(QFocusEvent *event)
{
    QTableWidget::focusInEvent(event);
    // Qt announces the table itself as the focus once this returns; the
    // current cell, which a screen reader is to read, is announced after it.
    announceTimer.start(0, this);
}

void HistoryView::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != announceTimer.timerId()) {
        QTableWidget::timerEvent(event);
        return;
    }
    announceTimer.stop();
    const QModelIndex current = currentIndex();
    if (!QAccessible::isActive() || !hasFocus() || !current.isValid())
        return;
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(this);
    QAccessibleInterface *cell = table->tableInterface()->cellAt(current.row(), current.column());
    if (!cell)
        return;
    QAccessibleEvent onCell(this, QAccessible::Focus);
    onCell.setChild(table->indexOfChild(cell));
    QAccessible::updateAccessibility(&onCell);
}
