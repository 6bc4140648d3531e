// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

// Number entry and evaluation: the calculation slots of CalcWindow.
#include "calcwindow.h"

#include "calcwindowform.h"
#include "historyitems.h"

#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

bool isEmptyEntry(const CalcNumber &n)
{
    return n.kind == CalcNumber::Text && n.text.isEmpty();
}

void recordNumber(QTableWidget *table, int column, const CalcNumber &n)
{
    table->setItem(table->rowCount() - 1, column, new NumberTableWidgetItem(n));
}

void recordOp(QTableWidget *table, const BinOp &op)
{
    table->setItem(table->rowCount() - 1, 1, new BinOpTableWidgetItem(op));
}

void appendRow(QTableWidget *table)
{
    table->setRowCount(table->rowCount() + 1);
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
void CalcWindow::enterNumber(CalcNumber number)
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
    const int last = table->rowCount() - 1;
    curNumber = CalcNumber(QStringLiteral(""));
    accNumber = CalcNumber();
    lastOp = BinOp();
    if (last < 0)
        return;
    if (auto *number = dynamic_cast<NumberTableWidgetItem *>(table->item(last, 0)))
        accNumber = number->number;
    auto *op = dynamic_cast<BinOpTableWidgetItem *>(table->item(last, 1));
    if (op && op->op.kind == BinOp::Binary && !table->item(last, 2) && accNumber.kind != CalcNumber::Empty)
        lastOp = op->op;
    setTableCleared(false);
    selectLastRow(table);
    table->scrollToBottom();
    showNumber(ui->lineEdit, accNumber);
}

void CalcWindow::boClicked(BinOp bo)
{
    QTableWidget *table = ui->tableWidget;
    const bool emptyEntry = isEmptyEntry(curNumber);

    if (emptyEntry) {
        if (bo.kind == BinOp::Binary) {
            // A second binary key replaces the pending one.
            if (accNumber.kind != CalcNumber::Empty) {
                lastOp = bo;
                recordOp(table, lastOp);
            }
            return;
        }
        if (bo.kind == BinOp::Equals) {
            // "=" with nothing typed drops the pending operation.
            lastOp.kind = BinOp::Equals;
            if (table->rowCount() > 0)
                delete table->takeItem(table->rowCount() - 1, 1);
            return;
        }
    }

    setTableCleared(false);

    if (!emptyEntry && curNumber.kind == CalcNumber::Text
        && bo.kind == BinOp::Unary && bo.unaryFn == &CalcNumber::negate) {
        curNumber.applyKey(KeySign);
        showNumber(ui->lineEdit, curNumber);
        return;
    }

    if (!emptyEntry) {
        curNumber.makeDouble();
        if (lastOp.kind == BinOp::Binary) {
            recordNumber(table, 2, curNumber);
            (accNumber.*lastOp.binaryFn)(curNumber);
            appendRow(table);
            recordNumber(table, 0, accNumber);
        } else {
            accNumber = curNumber;
            appendRow(table);
            recordNumber(table, 0, curNumber);
        }
    }

    // A binary operation waits in the last row; a unary one is applied at once.
    if (bo.kind == BinOp::Binary) {
        recordOp(table, bo);
    } else if (bo.kind == BinOp::Unary && accNumber.kind != CalcNumber::Empty) {
        (accNumber.*bo.unaryFn)();
        recordOp(table, bo);
        appendRow(table);
        recordNumber(table, 0, accNumber);
    }
    selectLastRow(table);
    showNumber(ui->lineEdit, accNumber);
    curNumber = CalcNumber(QStringLiteral(""));
    lastOp = bo;
}

void CalcWindow::tblItemClicked(QTableWidgetItem *item)
{
    auto *numberItem = dynamic_cast<NumberTableWidgetItem *>(item);
    if (!numberItem)
        return;
    curNumber = numberItem->number;
    showNumber(ui->lineEdit, curNumber);
    if (lastOp.kind == BinOp::Unary)
        lastOp.kind = BinOp::Equals;
}

void CalcWindow::clearTable()
{
    setTableCleared(true);
    ui->tableWidget->clear();
    ui->tableWidget->setRowCount(0);
    clearCurNumber();
    accNumber.kind = CalcNumber::Empty;
    lastOp.kind = BinOp::Equals;
}
