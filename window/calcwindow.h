// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef CALCWINDOW_H
#define CALCWINDOW_H

// The calculator's one main window. From top to bottom it shows the history
// table, the display line, the standard or the scientific operation keypad,
// and the digit grid.
//
// Where each part is built:
//   window/calcwindowform.cpp    the widget tree (CalcWindowForm); the history
//                                table is a HistoryView (window/historyview.cpp),
//                                which announces its current cell to screen
//                                readers only while it has the keyboard focus and
//                                brings its accessible interface, HistoryAccessible
//   window/calcwindow.cpp        construction order, destruction, retranslation
//   window/calcwindowkeypad.cpp  digit, operation, "=" and clear keys
//   window/calcwindowmenu.cpp    View menu, view modes, "?" key, help and about boxes
//   engine/calcwindowslots.cpp   number entry and evaluation with the history;
//                                backspace(), Backspace's erasing of the entry
//   app/calcwindowsettings.cpp   view mode restored at start, values saved at the end
//   window/tapeclipboard.cpp     copy, paste and Save Tape As (TapeClipboard); it
//                                reads displayedNumber() and pastes through
//                                enterNumber(CalcNumber), both in calcwindowslots.cpp
//   app/tapestore.cpp            the tape kept between runs (TapeStore, made after
//                                TapeClipboard, whose menu it adds to): it fills the
//                                table at start and calls resumeFromTape(), in
//                                calcwindowslots.cpp, which goes on from the last row;
//                                the destructor calls its keepNow()
//   window/keyboardlayer.cpp     keys that click at once, and the keys beyond the
//                                keypad's shortcuts (KeyboardLayer, made last)
//
// Made at the end of the constructor, for screen readers and tired eyes:
// AccessibleNames (spoken names), ResultAnnouncer (new numbers announced),
// DisplayKeyFilter (shortcuts work from the display line), ReadableDisplay
// and ReadableHistory (size and contrast).
//
// Keys emit typed signals (NumButton: clicked(int), BinOpButton:
// clicked(BinOp)) into the private slots below; the history cells are
// NumberTableWidgetItem and BinOpTableWidgetItem, which keep their values.

#include "binop.h"
#include "calcnumber.h"

#include <QMainWindow>

class BinOpButton;
class QPushButton;
class QSettings;
class QTableWidgetItem;
struct CalcWindowForm;

class CalcWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit CalcWindow(QWidget *parent = nullptr);
    ~CalcWindow() override;

    // The number the display line shows: the entry while it is typed or
    // taken back, otherwise the accumulated number; Empty when the line is.
    CalcNumber displayedNumber() const;

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void numClicked(int num);
    void boClicked(BinOp bo);
    void tblItemClicked(QTableWidgetItem *item);
    void clearTable();
    void clearCurNumber();
    void enterNumber(CalcNumber number);
    void resumeFromTape();
    void backspace();
    void hideOps(bool hide);
    void help();
    void aboutCalc();
    void aboutQt();
    void setSimple();
    void setScientific();

private:
    // Marks that no view mode has been applied yet.
    static constexpr int NoMode = 0;

    void setTableCleared(bool cleared);
    void setMode(int m);
    BinOpButton *addOpButton(const BinOp &op, int row, int column);
    BinOpButton *addOpButtonS(const BinOp &op, int row, int column);

    void addDigitKeys();
    void addZeroPointExpKeys();
    void addScientificKeys();
    void addClearKeys();
    void addEqualsKey();
    void addStandardKeys();
    void restoreMode(QSettings &settings);
    void buildMenu();
    void addHelpKey();
    void saveSettings(QSettings &settings);
    void showBox(const QString &text, const QString &informative, bool largeFont);

    CalcNumber curNumber{QStringLiteral("")};
    CalcNumber accNumber;
    BinOp lastOp;
    bool tableCleared = true;
    QPushButton *clearAllButton = nullptr;
    int mode = NoMode;
    CalcWindowForm *ui;

    // Read-only access for the invariant checks of the tests and fuzzers.
    friend struct CalcWindowProbe;
};

#endif // CALCWINDOW_H
