// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef HISTORYVIEW_H
#define HISTORYVIEW_H

#include <QBasicTimer>
#include <QTableWidget>

// The history table, with one focus at a time for screen readers. Qt's
// table announces its new current cell as the focus whenever it moves, also
// while the keyboard focus is elsewhere; evaluation makes the newest row
// current after every operation, so the history claimed the focus from the
// key just pressed. Here the current cell is announced only while the table
// has the keyboard focus, and when the table takes the focus, its current
// cell is announced after the table itself. Its accessible interface is
// HistoryAccessible.
//
// No Q_OBJECT: it adds no signal, slot or property, and to the meta-object
// system (its class name, style sheets, the form's widget tree) it stays the
// QTableWidget that the form describes.
class HistoryView : public QTableWidget
{
public:
    explicit HistoryView(QWidget *parent = nullptr);

    // What a click on the cell does: it becomes the current and selected
    // cell, comes into view, and the view reports the click.
    void clickCell(const QModelIndex &index);

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void focusInEvent(QFocusEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    // Runs out right after the table has taken the focus.
    QBasicTimer announceTimer;
};

#endif // HISTORYVIEW_H
