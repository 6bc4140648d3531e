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
#include <QString>

#include <functional>

class QAction;
class QWidget;
class Tape;
class TapeMenu;

class TapeClipboard : public QObject
{
    Q_OBJECT

public:
    // Its keys act in window, its items go into the tape's menu, and
    // shownNumber gives the number that the display line shows.
    TapeClipboard(QWidget *window, Tape *tape, TapeMenu *menu, std::function<CalcNumber()> shownNumber);

    // Writes the tape to fileName as CSV, replacing the file only once every
    // byte is written; a failure shows one message box naming the file and
    // the reason.
    bool saveTape(const QString &fileName);
    // Save Tape As…: asks for a file in a dialog and saves the tape there;
    // false where the dialog was cancelled or the saving failed (and told).
    bool saveTapeAs();

signals:
    // A pasted number, to become the entry as if it had been typed.
    void numberPasted(const CalcNumber &number);
    // A paste that found no number on the clipboard: the entry stays.
    void pasteRefused();

private:
    void copyDisplay();
    void paste();
    void copyCell();
    void copyRow();
    void copyTape();
    void enableItems();
    void retranslate();
    QString cellText(int row, int column) const;
    TapeRow row(int r) const;
    QVector<TapeRow> rows() const;
    static void setClipboardText(const QString &text);

    QWidget *window;
    Tape *tape;
    TapeMenu *menu;
    std::function<CalcNumber()> shownNumber;
    QAction *copyAction;
    QAction *copyRowAction;
    QAction *copyTapeAction;
    QAction *pasteAction;
    QAction *saveAction;
    QString lastFileName;
};

#endif // TAPECLIPBOARD_H
