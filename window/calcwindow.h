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
//   window/calcwindow.cpp        construction order, destruction, retranslation,
//                                and the capabilities wired in beside the window
//   window/calcwindowkeypad.cpp  digit, operation, "=" and clear keys, made from
//                                the operation catalogue (engine/operationcatalogue.h)
//   window/calcwindowmenu.cpp    View menu, view modes, "?" key, help and about boxes
//   engine/calcwindowslots.cpp   number entry and evaluation, writing the history
//                                through Tape (engine/tape.h); backspace(), the
//                                entry that a paste gives, a kept tape resumed, a
//                                corrected number, and each slot's work as one
//                                step of StepHistory (engine/stephistory.h) for
//                                undo() and redo()
//   app/calcwindowsettings.cpp   view mode and the window's place restored at
//                                start, values saved at the end, and the tape
//                                kept between runs (TapeStore, by one copy at
//                                a time: TapeLock) and written as the run ends
//                                (LastTapeWrite); app/orderlyending.cpp ends
//                                the run on SIGTERM, SIGHUP and SIGINT
//
// The capabilities beside the window are handed what they need: the Tape,
// the keys (CalcKeys), the View menu, the tape's context menu (TapeMenu), the
// step history; the window connects their requests to its own slots.
// UndoRedo takes steps back and does them again, NumberEditor corrects a
// typed number of the tape, TapeClipboard copies and pastes, KeyboardLayer adds the keys beyond the keypad's shortcuts and
// DecimalKeys the user's decimal separator to them. For screen readers,
// AccessibleNames names the controls, StepAnnouncer tells each step once
// through ResultAnnouncer (in SpokenWords), DisplayAccessible and
// MenuItemAccessible give the display line and the menus' items words Orca
// reads, and KeypadFocus keeps the focus in place as the view changes;
// DisplayKeyFilter, ReadableDisplay, ReadableHistory and FittingColumns
// serve the display and tired eyes, large fonts included,
// LeftToRightCalculator keeps the calculator left to right in a
// right-to-left language, ScreenFit keeps the window on the screen, and
// KeyboardReference lists the keyboard's keys (F1, and from the help box).
//
// Keys emit typed signals (NumButton: clicked(int), BinOpButton:
// clicked(BinOp)) into the private slots below; the history cells are
// NumberTableWidgetItem and BinOpTableWidgetItem, which keep their values.

#include "binop.h"
#include "calckeys.h"
#include "calcnumber.h"
#include "cellorigin.h"

#include <QMainWindow>

class BinOpButton;
class KeyboardReference;
class LastTapeWrite;
class QMenu;
class QPushButton;
class QSettings;
class QTableWidgetItem;
class ScreenFit;
class StepHistory;
class Tape;
class TapeClipboard;
class TapeMenu;
class TapeStore;
struct CalcState;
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

    // The end of this run comes where no one can answer a box (a signal
    // ends it): a kept tape that cannot be written is told on the standard
    // error output alone.
    void endUnattended();
    // The program's exit status once the event loop has ended: 1 where the
    // kept tape could not be written at the end, otherwise 0.
    int endStatus() const;

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void numClicked(int num);
    void boClicked(BinOp bo);
    void tblItemClicked(QTableWidgetItem *item);
    void clearTable();
    void clearCurNumber();
    void hideOps(bool hide);
    void help();
    void aboutCalc();
    void aboutQt();
    void setSimple();
    void setScientific();

private:
    // Marks that no view mode has been applied yet.
    static constexpr int NoMode = 0;

    // Whatever one of the calculation's slots does is one step for Undo:
    // a Step lives as long as the slot's work.
    class Step;

    void setTableCleared(bool cleared);
    // What the capabilities ask of the calculation (calcwindowslots.cpp).
    void enterNumber(const CalcNumber &number);
    void resumeFromTape();
    void backspace();
    void correctNumber(int row, int column, const CalcNumber &number);
    void undo();
    void redo();
    CalcState state() const;
    void restore(const CalcState &state);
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
    void restorePlace(QSettings &settings);
    QMenu *buildMenu();
    void addHelpKey();
    void keepTape(TapeMenu *tapeMenu, TapeClipboard *clipboard);
    void saveSettings(QSettings &settings);
    void keepTapeNow();
    void retranslateKeys();
    void retranslateMenu();
    // The reference, where given, is offered in the box.
    void showBox(const QString &text, const QString &informative, bool largeFont,
                 KeyboardReference *reference = nullptr);

    CalcNumber curNumber{QStringLiteral("")};
    // Where the entry came from, for the cell it is written to.
    CellOrigin curOrigin;
    CalcNumber accNumber;
    BinOp lastOp;
    bool tableCleared = true;
    QPushButton *clearAllButton = nullptr;
    int mode = NoMode;
    CalcWindowForm *ui;

    // What the window hands to the capabilities beside it.
    Tape *tape = nullptr;
    StepHistory *stepHistory = nullptr;
    CalcKeys keys;
    QMenu *viewMenu = nullptr;
    TapeStore *keptTape = nullptr;
    LastTapeWrite *lastTapeWrite = nullptr;
    ScreenFit *screenFit = nullptr;
    KeyboardReference *keyboardReference = nullptr;

    // For the invariant checks of the tests and fuzzers, and the window
    // fuzzer's way back to a fresh window's state.
    friend struct CalcWindowProbe;
};

#endif // CALCWINDOW_H
