// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef TAPECLIPBOARD_H
#define TAPECLIPBOARD_H

// Lets numbers and the tape leave the window and come back: Ctrl+C copies
// the number on the display line, Ctrl+V pastes a number as the entry, and
// the tape's context menu (right click, the Menu key, Shift+F10) copies a
// number, a row or the whole tape, pastes, and saves the tape as a CSV
// file. The texts themselves are made by the free functions of tapetext.h.

#include "calcnumber.h"
#include "tapetext.h"

#include <QObject>
#include <QPersistentModelIndex>
#include <QString>

class CalcWindow;
class QAction;
class QMenu;
class QPoint;
class QTableWidget;
class QTableWidgetItem;
class QWidget;

class TapeClipboard : public QObject
{
    Q_OBJECT

public:
    TapeClipboard(CalcWindow *window, QTableWidget *table);

    // The tape's context menu, kept for the window's lifetime; another
    // capability may add its own actions to it.
    QMenu *menu() const { return contextMenu; }

    // Writes the tape to fileName as CSV, replacing the file only once every
    // byte is written; a failure shows one message box naming the file and
    // the reason.
    bool saveTape(const QString &fileName);

signals:
    void numberPasted(CalcNumber number);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void copyDisplay();
    void paste();
    void copyCell();
    void copyRow();
    void copyTape();
    void saveTapeAs();

private:
    void showMenu(const QPoint &viewportPos, bool atCurrentCell);
    QString cellText(const QTableWidgetItem *item) const;
    TapeRow row(int r) const;
    QVector<TapeRow> rows() const;
    static void setClipboardText(const QString &text);

    CalcWindow *window;
    QTableWidget *table;
    QWidget *viewport; // the table's, where mouse requests arrive
    QMenu *contextMenu;
    QAction *copyAction;
    QAction *copyRowAction;
    QAction *copyTapeAction;
    QAction *pasteAction;
    QAction *saveAction;
    // The cell and the row the menu was opened on.
    QPersistentModelIndex menuCell;
    int menuRow = -1;
    QString lastFileName;
};

#endif // TAPECLIPBOARD_H
