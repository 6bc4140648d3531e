// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef TAPEMENU_H
#define TAPEMENU_H

// The tape's context menu: a right click on the history, the Menu key or
// Shift+F10 on its current cell opens it. It holds no items of its own; the
// capabilities that work on the tape add theirs, and read the cell the menu
// was opened on when it shows (QMenu::aboutToShow) and when an item is
// chosen.

#include <QObject>
#include <QPersistentModelIndex>

class QMenu;
class QPoint;
class QTableWidget;
class QWidget;

class TapeMenu : public QObject
{
    Q_OBJECT

public:
    explicit TapeMenu(QTableWidget *table);

    QMenu *menu() const { return items; }
    // The cell the menu was opened on, or an invalid index; the row, or -1
    // where it was opened below the last row.
    QModelIndex cell() const { return openedCell; }
    int row() const { return openedRow; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void open(const QPoint &viewportPos, bool atCurrentCell);

    QTableWidget *table;
    QWidget *viewport; // the table's, where mouse requests arrive
    QMenu *items;
    QPersistentModelIndex openedCell;
    int openedRow = -1;
};

#endif // TAPEMENU_H
