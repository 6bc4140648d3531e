// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

// Number entry and evaluation: the calculation slots of CalcWindow.
#include "calcwindow.h"

#include "calcwindowform.h"
#include "operationcatalogue.h"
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

void recordNumber(Tape *tape, int column, const CalcNumber &n)
{
    tape->setNumber(tape->rowCount() - 1, column, n);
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
    curNumber.applyKey(num);
    showNumber(ui->lineEdit, curNumber);
    setTableCleared(false);
}

void CalcWindow::backspace()
{
    // Only typed text loses a character: a result, or a number taken back
    // from the tape, is a converted number and stays whole (a text that never
    // converted is typed on, by digits and Backspace alike).
    if (curNumber.backspace())
        showNumber(ui->lineEdit, curNumber);
}

void CalcWindow::clearCurNumber()
{
    curNumber = CalcNumber(QStringLiteral(""));
    ui->lineEdit->clear();
}

// A pasted number becomes the entry as if it had been typed.
void CalcWindow::enterNumber(const CalcNumber &number)
{
    curNumber = number;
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
        showNumber(ui->lineEdit, curNumber);
        return;
    }

    if (!emptyEntry) {
        curNumber.makeDouble();
        if (lastOp.kind == BinOp::Binary) {
            recordNumber(tape, 2, curNumber);
            (accNumber.*lastOp.binaryFn)(curNumber);
            tape->appendRow();
            recordNumber(tape, 0, accNumber);
        } else {
            accNumber = curNumber;
            tape->appendRow();
            recordNumber(tape, 0, curNumber);
        }
    }

    // A binary operation waits in the last row; a unary one is applied at once.
    if (bo.kind == BinOp::Binary) {
        recordOp(tape, bo);
    } else if (bo.kind == BinOp::Unary && accNumber.kind != CalcNumber::Empty) {
        (accNumber.*bo.unaryFn)();
        recordOp(tape, bo);
        tape->appendRow();
        recordNumber(tape, 0, accNumber);
    }
    selectLastRow(ui->tableWidget);
    showNumber(ui->lineEdit, accNumber);
    curNumber = CalcNumber(QStringLiteral(""));
    lastOp = bo;
}

void CalcWindow::tblItemClicked(QTableWidgetItem *item)
{
    const CalcNumber *number = Tape::numberIn(item);
    if (!number)
        return;
    curNumber = *number;
    showNumber(ui->lineEdit, curNumber);
    if (lastOp.kind == BinOp::Unary)
        lastOp.kind = BinOp::Equals;
}

void CalcWindow::clearTable()
{
    setTableCleared(true);
    tape->clear();
    clearCurNumber();
    accNumber.kind = CalcNumber::Empty;
    lastOp.kind = BinOp::Equals;
}
