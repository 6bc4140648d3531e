// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

// Number entry and evaluation: the calculation slots of CalcWindow.
#include "calcwindow.h"

#include "calcstate.h"
#include "calcwindowform.h"
#include "operationcatalogue.h"
#include "stephistory.h"
#include "tape.h"

#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

bool isEmptyEntry(const CalcNumber &n)
{
    return n.kind == CalcNumber::Text && n.text.isEmpty();
}

void recordNumber(Tape *tape, int column, const CalcNumber &n, const CellOrigin &origin)
{
    tape->setNumber(tape->rowCount() - 1, column, n, origin);
}

void recordOp(Tape *tape, const BinOp &op)
{
    tape->setOperation(tape->rowCount() - 1, op);
}

void selectLastRow(QTableWidget *table)
{
    table->setCurrentCell(table->rowCount() - 1, 0);
}

void showNumber(QLineEdit *display, const CalcNumber &n)
{
    display->setText(n.toString(DisplayPrecision));
}

// setText() replaces a key's shortcut with the caption's mnemonic; the key
// keeps the shortcut its tool tip names.
void setCaption(QAbstractButton *key, const QString &caption)
{
    const QKeySequence shortcut = key->shortcut();
    key->setText(caption);
    key->setShortcut(shortcut);
}

} // namespace

class CalcWindow::Step
{
public:
    explicit Step(CalcWindow *window)
        : window(window)
    {
        window->stepHistory->begin(window->state());
    }
    ~Step() { window->stepHistory->end(window->state()); }
    Step(const Step &) = delete;
    Step &operator=(const Step &) = delete;

private:
    CalcWindow *window;
};

CalcState CalcWindow::state() const
{
    CalcState now;
    now.entry = curNumber;
    now.entryOrigin = curOrigin;
    now.accumulated = accNumber;
    now.pending = lastOp;
    now.tableCleared = tableCleared;
    now.display = ui->lineEdit->text();
    now.currentRow = ui->tableWidget->currentRow();
    now.currentColumn = ui->tableWidget->currentColumn();
    return now;
}

void CalcWindow::restore(const CalcState &state)
{
    curNumber = state.entry;
    curOrigin = state.entryOrigin;
    accNumber = state.accumulated;
    lastOp = state.pending;
    setTableCleared(state.tableCleared);
    if (ui->lineEdit->text() != state.display)
        ui->lineEdit->setText(state.display);
    // Made current, the cell comes into view.
    QTableWidget *table = ui->tableWidget;
    if (state.currentRow >= 0 && state.currentRow < table->rowCount()
        && (table->currentRow() != state.currentRow || table->currentColumn() != state.currentColumn))
        table->setCurrentCell(state.currentRow, state.currentColumn);
}

void CalcWindow::undo()
{
    if (const CalcState *before = stepHistory->undo())
        restore(*before);
}

void CalcWindow::redo()
{
    if (const CalcState *after = stepHistory->redo())
        restore(*after);
}

void CalcWindow::setTableCleared(bool cleared)
{
    if (tableCleared == cleared)
        return;
    tableCleared = cleared;
    if (clearAllButton)
        setCaption(clearAllButton, cleared ? QStringLiteral("Q") : QStringLiteral("CA"));
}

void CalcWindow::numClicked(int num)
{
    const Step step(this);
    curNumber.applyKey(num);
    curOrigin = CellOrigin();
    showNumber(ui->lineEdit, curNumber);
    setTableCleared(false);
}

void CalcWindow::backspace()
{
    // Only typed text loses a character: a result, or a number taken back
    // from the tape, is a converted number and stays whole (a text that never
    // converted is typed on, by digits and Backspace alike).
    const Step step(this);
    if (curNumber.backspace()) {
        curOrigin = CellOrigin();
        showNumber(ui->lineEdit, curNumber);
    }
}

void CalcWindow::clearCurNumber()
{
    const Step step(this);
    curNumber = CalcNumber(QStringLiteral(""));
    curOrigin = CellOrigin();
    ui->lineEdit->clear();
}

// A pasted number becomes the entry as if it had been typed.
void CalcWindow::enterNumber(const CalcNumber &number)
{
    const Step step(this);
    curNumber = number;
    curOrigin = CellOrigin();
    showNumber(ui->lineEdit, curNumber);
    setTableCleared(false);
}

CalcNumber CalcWindow::displayedNumber() const
{
    // After "C" the line is empty while the accumulated number lives on.
    if (ui->lineEdit->text().isEmpty())
        return CalcNumber();
    return isEmptyEntry(curNumber) ? accNumber : curNumber;
}

// The table was filled from a kept tape: the calculation goes on from its
// last row, with the entry empty. A binary operation there without operand
// is pending, its left operand beside it; otherwise the row's number is the
// last result, as after "=".
void CalcWindow::resumeFromTape()
{
    QTableWidget *table = ui->tableWidget;
    const int last = tape->rowCount() - 1;
    curNumber = CalcNumber(QStringLiteral(""));
    curOrigin = CellOrigin();
    accNumber = CalcNumber();
    lastOp = BinOp();
    if (last < 0)
        return;
    if (const CalcNumber *value = tape->number(last, 0))
        accNumber = *value;
    const BinOp *op = tape->operation(last);
    if (op && op->kind == BinOp::Binary && !tape->number(last, 2) && accNumber.kind != CalcNumber::Empty)
        lastOp = *op;
    setTableCleared(false);
    selectLastRow(table);
    table->scrollToBottom();
    showNumber(ui->lineEdit, accNumber);
}

void CalcWindow::boClicked(BinOp bo)
{
    const Step step(this);
    const bool emptyEntry = isEmptyEntry(curNumber);

    if (emptyEntry) {
        if (bo.kind == BinOp::Binary) {
            // A second binary key replaces the pending one.
            if (accNumber.kind != CalcNumber::Empty) {
                lastOp = bo;
                recordOp(tape, lastOp);
            }
            return;
        }
        if (bo.kind == BinOp::Equals) {
            // "=" with nothing typed drops the pending operation.
            lastOp.kind = BinOp::Equals;
            if (tape->rowCount() > 0)
                tape->removeOperation(tape->rowCount() - 1);
            return;
        }
    }

    setTableCleared(false);

    // The sign key edits a typed number instead of computing on it.
    const Operation *row = findOperation(bo);
    if (!emptyEntry && curNumber.kind == CalcNumber::Text && row && row->entryKey) {
        curNumber.applyKey(row->entryKey);
        curOrigin = CellOrigin();
        showNumber(ui->lineEdit, curNumber);
        return;
    }

    if (!emptyEntry) {
        curNumber.makeDouble();
        if (lastOp.kind == BinOp::Binary) {
            recordNumber(tape, 2, curNumber, curOrigin);
            (accNumber.*lastOp.binaryFn)(curNumber);
            tape->appendRow();
            recordNumber(tape, 0, accNumber, CellOrigin::result());
        } else {
            accNumber = curNumber;
            tape->appendRow();
            recordNumber(tape, 0, curNumber, curOrigin);
        }
    }

    // A binary operation waits in the last row; a unary one is applied at once.
    if (bo.kind == BinOp::Binary) {
        recordOp(tape, bo);
    } else if (bo.kind == BinOp::Unary && accNumber.kind != CalcNumber::Empty) {
        (accNumber.*bo.unaryFn)();
        recordOp(tape, bo);
        tape->appendRow();
        recordNumber(tape, 0, accNumber, CellOrigin::result());
    }
    selectLastRow(ui->tableWidget);
    showNumber(ui->lineEdit, accNumber);
    curNumber = CalcNumber(QStringLiteral(""));
    curOrigin = CellOrigin();
    lastOp = bo;
}

void CalcWindow::tblItemClicked(QTableWidgetItem *item)
{
    const CalcNumber *number = Tape::numberIn(item);
    if (!number)
        return;
    const Step step(this);
    curNumber = *number;
    curOrigin = CellOrigin::takenBack(item->row(), item->column());
    showNumber(ui->lineEdit, curNumber);
    if (lastOp.kind == BinOp::Unary)
        lastOp.kind = BinOp::Equals;
}

void CalcWindow::clearTable()
{
    const Step step(this);
    setTableCleared(true);
    tape->clear();
    clearCurNumber();
    accNumber.kind = CalcNumber::Empty;
    lastOp.kind = BinOp::Equals;
}

// The tape is recomputed from the corrected number on; the accumulated
// number is the last row's, and an entry taken back from a cell follows it,
// as the click that took it back would now take the new value.
void CalcWindow::correctNumber(int row, int column, const CalcNumber &number)
{
    const Step step(this);
    if (!tape->correct(row, column, number))
        return;
    const int last = tape->rowCount() - 1;
    if (accNumber.kind != CalcNumber::Empty) {
        if (const CalcNumber *value = tape->number(last, 0))
            accNumber = *value;
    }
    if (curOrigin.kind == CellOrigin::TakenBack) {
        if (const CalcNumber *source = tape->number(curOrigin.row, curOrigin.column))
            curNumber = *source;
    }
    // A blank display line (after "C") stays blank.
    if (!ui->lineEdit->text().isEmpty())
        showNumber(ui->lineEdit, isEmptyEntry(curNumber) ? accNumber : curNumber);
}
