// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef STEPANNOUNCER_H
#define STEPANNOUNCER_H

#include <QObject>
#include <QPersistentModelIndex>

class BinOp;
class CalcNumber;
class KeyboardLayer;
class NumberEditor;
class TapeClipboard;
class UndoRedo;
class QAction;
class QLineEdit;
class QTableWidget;
class QWidget;
class ResultAnnouncer;
struct CalcKeys;

// Says what each key press did, once, after the calculation has taken it:
// a digit the number typed so far, an operation key its word with the
// number shown ("4 minus", "sine, 0.841470984807896507", "equals 2"), a
// clear key "blank", a number taken back the number, a view change the view
// now shown, a refused paste that nothing was pasted. A result equal to the
// number shown before is told as any other: the steps are followed, not the
// display's text.
//
// While the history has the keyboard focus and a step moves its current
// cell, the screen reader reads the new cell (its row as a sentence, "equals
// 5 minus") as the focus; the step is then not told a second time.
class StepAnnouncer : public QObject
{
    Q_OBJECT

public:
    StepAnnouncer(QWidget *window, const CalcKeys &keys, QTableWidget *history, QLineEdit *display,
                  ResultAnnouncer *voice);

    // The steps that the keyboard and the clipboard make besides the keys:
    // Backspace, a number taken back with Up or Down, a paste, a refused one.
    void follow(KeyboardLayer *keyboard, TapeClipboard *clipboard);
    // Undo and Redo, with the number then shown; a correction, what it
    // changed and the number then shown; a correction refused.
    void followCorrections(UndoRedo *undoRedo, NumberEditor *editor);
    // The View menu's view items, and the keypad the scientific view shows.
    void followViews(QAction *standard, QAction *scientific, QWidget *scientificKeypad);

    // For the steps of other capabilities (an undo, a correction): tells
    // the number now shown, or the words given, once; not while the
    // history, which has the focus, is reading its new current cell.
    void numberChanged();
    void tell(const QString &words);

private:
    void operationDone(const BinOp &op);
    void viewShown();
    void cellClicked();
    void pasteRefused();
    void corrected(const CalcNumber &number, const CalcNumber &before);
    QString shownNumber() const;

    QTableWidget *history;
    QLineEdit *display;
    ResultAnnouncer *voice;
    QWidget *scientificKeypad = nullptr;
    // The history's current cell moved while it had the focus, in the event
    // being handled: the screen reader is reading that cell.
    bool cellSpoken = false;
};

#endif // STEPANNOUNCER_H
