// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calcwindow.h"

#include "binopbutton.h"
#include "calcwindowform.h"
#include "isprevista.h"
#include "numbutton.h"
#include "operationcatalogue.h"

#include <QGridLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QTableWidget>

namespace {

NumButton *makeNumButton(int code, QWidget *window, QGridLayout *grid, int row, int column)
{
    auto *button = new NumButton(code, window);
    // numClicked() is a private slot, so this free function cannot name its address; the string
    // form reaches it through the meta-object. The compiler does not check the signatures: a wrong
    // one shows only as a warning at run time.
    QObject::connect(button, SIGNAL(clicked(int)), window, SLOT(numClicked(int)));
    grid->addWidget(button, row, column, 1, 1);
    return button;
}

BinOpButton *makeOpButton(const BinOp &op, QWidget *window, QGridLayout *grid, int row, int column)
{
    auto *button = new BinOpButton(op, window);
    // The argument type matters: clicked() without it is the plain button signal, which carries no
    // operation for boClicked().
    QObject::connect(button, SIGNAL(clicked(BinOp)), window, SLOT(boClicked(BinOp)));
    grid->addWidget(button, row, column, 1, 1);
    return button;
}

} // namespace

BinOpButton *CalcWindow::addOpButton(const BinOp &op, int row, int column)
{
    // gridLayout_2 lies in ui->frame, the scientific keypad; addOpButtonS() fills gridLayout_S,
    // the standard one.
    return makeOpButton(op, this, ui->gridLayout_2, row, column);
}

BinOpButton *CalcWindow::addOpButtonS(const BinOp &op, int row, int column)
{
    return makeOpButton(op, this, ui->gridLayout_S, row, column);
}

// Code 7 goes to row 2 - 6 / 3 = 0, column 6 % 3 = 0, the top left; code 3 to row 2, column 2.
// This has to run before addZeroPointExpKeys(), since both append to keys.digits, which lists 1 to
// 9 first.
void CalcWindow::addDigitKeys()
{
    // 7 8 9 on top, 1 2 3 at the bottom, as on a desk calculator.
    for (int code = 1; code <= 9; ++code)
        keys.digits << makeNumButton(code, this, ui->gridLayout_3, 2 - (code - 1) / 3, (code - 1) % 3);
}

void CalcWindow::addZeroPointExpKeys()
{
    keys.digits << makeNumButton(0, this, ui->gridLayout_3, 3, 0);
    keys.digits << makeNumButton(KeyPoint, this, ui->gridLayout_3, 3, 1);
    keys.digits << makeNumButton(KeyExp, this, ui->gridLayout_3, 3, 2);
}

void CalcWindow::addScientificKeys()
{
    // Fonts of Windows before Vista lack the subscript characters of the
    // logarithm keys' tool tips.
    const bool worded = isPreVista();
    for (const Operation &op : operationCatalogue()) {
        // A negative row means that the operation has no scientific key. addStandardKeys() tests
        // standardColumn on its own, so an entry with both places gets a key on each keypad.
        if (op.scientificRow >= 0)
            keys.operations << addOpButton(op.descriptor(worded), op.scientificRow, op.scientificColumn);
    }
}

void CalcWindow::addClearKeys()
{
    auto *clear = new QPushButton(QStringLiteral("C"), this);
    clear->setObjectName(QStringLiteral("clearKey"));
    clear->setToolTip(tr("Clear (ctrl+x)"));
    clear->setShortcut(QKeySequence(QStringLiteral("ctrl+x")));
    connect(clear, SIGNAL(clicked()), this, SLOT(clearCurNumber()));
    ui->gridLayout_3->addWidget(clear, 1, 3, 1, 1);
    keys.clear = clear;

    clearAllButton = new QPushButton(QStringLiteral("CA"), this);
    clearAllButton->setObjectName(QStringLiteral("clearAllKey"));
    // The widths take effect only on columns that exist, so setupUi() must have set the column
    // count. They add up to 290 in a window that starts 328 wide.
    ui->tableWidget->setColumnWidth(0, 120);
    ui->tableWidget->setColumnWidth(1, 50);
    ui->tableWidget->setColumnWidth(2, 120);
    clearAllButton->setToolTip(tr("Clear all (ctrl+a)"));
    clearAllButton->setShortcut(QKeySequence(QStringLiteral("ctrl+a")));
    connect(clearAllButton, SIGNAL(clicked()), this, SLOT(clearTable()));
    ui->gridLayout_3->addWidget(clearAllButton, 2, 3, 1, 1);
    // clearAllButton and keys.clearAll point to the same button.
    keys.clearAll = clearAllButton;
}

void CalcWindow::addEqualsKey()
{
    // Top right of the digit grid, above C in row 1 and CA in row 2. It is kept apart from
    // keys.operations.
    keys.equals = makeOpButton(equalsOperation().descriptor(), this, ui->gridLayout_3, 0, 3);
}

void CalcWindow::addStandardKeys()
{
    // Runs after addScientificKeys(), which gives keys.operations its order: scientific keys
    // first. All standard keys share row 0.
    for (const Operation &op : operationCatalogue()) {
        if (op.standardColumn >= 0)
            keys.operations << addOpButtonS(op.descriptor(), 0, op.standardColumn);
    }
}

// The texts that tr() gives the keys, anew in the current language: the
// tool tips (the captions are symbols and stay as they are).
void CalcWindow::retranslateKeys()
{
    const bool worded = isPreVista();
    for (BinOpButton *key : qAsConst(keys.operations)) {
        // The descriptor in the button keeps the texts it was made with, so the tip is asked anew
        // from the catalogue; only the shortcut comes from the button. A key that the catalogue
        // does not find keeps its tip.
        if (const Operation *op = findOperation(key->operation()))
            key->setToolTip(BinOpButton::toolTipFor(op->toolTipText(worded), key->operation().shortcut));
    }
    // These source texts must stay equal to those in addClearKeys(), or the tips change their
    // wording with the first change of language.
    keys.clear->setToolTip(tr("Clear (ctrl+x)"));
    keys.clearAll->setToolTip(tr("Clear all (ctrl+a)"));
}
