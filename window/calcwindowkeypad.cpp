// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calcwindow.h"

#include "binopbutton.h"
#include "calcwindowform.h"
#include "isprevista.h"
#include "numbutton.h"

#include <QGridLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QTableWidget>
#include <QVector>

namespace {

NumButton *makeNumButton(int code, QWidget *window, QGridLayout *grid, int row, int column)
{
    auto *button = new NumButton(code, window);
    QObject::connect(button, SIGNAL(clicked(int)), window, SLOT(numClicked(int)));
    grid->addWidget(button, row, column, 1, 1);
    return button;
}

BinOpButton *makeOpButton(const BinOp &op, QWidget *window, QGridLayout *grid, int row, int column)
{
    auto *button = new BinOpButton(op, window);
    QObject::connect(button, SIGNAL(clicked(BinOp)), window, SLOT(boClicked(BinOp)));
    grid->addWidget(button, row, column, 1, 1);
    return button;
}

// The four arithmetic keys exist twice, once in each view, as separate
// buttons with equal descriptors.
QVector<BinOp> arithmeticOps()
{
    return {
        BinOp(QStringLiteral("+"), &CalcNumber::add, QStringLiteral("+"), QString()),
        BinOp(QStringLiteral("-"), &CalcNumber::subtract, QStringLiteral("-"), QString()),
        BinOp(QStringLiteral("*"), &CalcNumber::multiply, QStringLiteral("*"), QString()),
        BinOp(QStringLiteral("/"), &CalcNumber::divide, QStringLiteral("/"), QString()),
    };
}

} // namespace

BinOpButton *CalcWindow::addOpButton(const BinOp &op, int row, int column)
{
    return makeOpButton(op, this, ui->gridLayout_2, row, column);
}

BinOpButton *CalcWindow::addOpButtonS(const BinOp &op, int row, int column)
{
    return makeOpButton(op, this, ui->gridLayout_S, row, column);
}

void CalcWindow::addDigitKeys()
{
    // 7 8 9 on top, 1 2 3 at the bottom, as on a desk calculator.
    for (int code = 1; code <= 9; ++code)
        makeNumButton(code, this, ui->gridLayout_3, 2 - (code - 1) / 3, (code - 1) % 3);
}

void CalcWindow::addZeroPointExpKeys()
{
    makeNumButton(0, this, ui->gridLayout_3, 3, 0);
    makeNumButton(KeyPoint, this, ui->gridLayout_3, 3, 1);
    makeNumButton(KeyExp, this, ui->gridLayout_3, 3, 2);
}

void CalcWindow::addScientificKeys()
{
    const QVector<BinOp> arithmetic = arithmeticOps();
    for (int i = 0; i < arithmetic.size(); ++i)
        addOpButton(arithmetic.at(i), i, 0);
    addOpButton(BinOp(QStringLiteral("sin"), &CalcNumber::sine, QStringLiteral("s"), QString()), 0, 1);
    addOpButton(BinOp(QStringLiteral("cos"), &CalcNumber::cosine, QStringLiteral("c"), QString()), 1, 1);
    addOpButton(BinOp(QStringLiteral("tan"), &CalcNumber::tangent, QStringLiteral("t"), QString()), 2, 1);
    addOpButton(BinOp(QStringLiteral("\u00B1"), &CalcNumber::negate, QStringLiteral("n"), QString()), 3, 1);
    addOpButton(BinOp(QStringLiteral("as"), &CalcNumber::arcSine, QStringLiteral("alt+s"), QString()), 0, 2);
    addOpButton(BinOp(QStringLiteral("ac"), &CalcNumber::arcCosine, QStringLiteral("alt+c"), QString()), 1, 2);
    addOpButton(BinOp(QStringLiteral("at"), &CalcNumber::arcTangent, QStringLiteral("alt+t"), QString()), 2, 2);
    addOpButton(BinOp(QStringLiteral("^"), &CalcNumber::power, QStringLiteral("p"), tr("x power y")), 3, 2);

    // Fonts of Windows before Vista lack the subscript characters.
    const bool worded = isPreVista();
    addOpButton(BinOp(QStringLiteral("log"), &CalcNumber::logBase, QStringLiteral("o"),
                      worded ? tr("logarithm of y to the base x") : QStringLiteral("log\u2093 y")), 0, 3);
    addOpButton(BinOp(QStringLiteral("ln"), &CalcNumber::naturalLog, QStringLiteral("l"),
                      worded ? tr("logarithm of x to the base e") : QStringLiteral("log\u2091 x")), 1, 3);
    addOpButton(BinOp(QStringLiteral("lg"), &CalcNumber::decimalLog, QStringLiteral("g"),
                      worded ? tr("logarithm of x to the base 10") : QStringLiteral("log\u2081\u2080 x")), 2, 3);

    addOpButton(BinOp(QStringLiteral("exp"), &CalcNumber::exponential, QStringLiteral("e"), tr("e power x")), 3, 3);
    addOpButton(BinOp(QStringLiteral("1/x"), &CalcNumber::reciprocal, QStringLiteral("d"), QString()), 0, 4);
    addOpButton(BinOp(QStringLiteral("rt"), &CalcNumber::root, QStringLiteral("r"), tr("x power 1/y\ny-th root of x")), 3, 4);
    addOpButton(BinOp(QStringLiteral("\u221A"), &CalcNumber::squareRoot, QStringLiteral("alt+q"), QString()), 2, 4);
    addOpButton(BinOp(QStringLiteral("x\u00B2"), &CalcNumber::square, QStringLiteral("q"), QString()), 1, 4);
}

void CalcWindow::addClearKeys()
{
    auto *clear = new QPushButton(QStringLiteral("C"), this);
    clear->setObjectName(QStringLiteral("clearKey"));
    clear->setToolTip(tr("Clear (ctrl+x)"));
    clear->setShortcut(QKeySequence(QStringLiteral("ctrl+x")));
    connect(clear, SIGNAL(clicked()), this, SLOT(clearCurNumber()));
    ui->gridLayout_3->addWidget(clear, 1, 3, 1, 1);

    clearAllButton = new QPushButton(QStringLiteral("CA"), this);
    clearAllButton->setObjectName(QStringLiteral("clearAllKey"));
    ui->tableWidget->setColumnWidth(0, 120);
    ui->tableWidget->setColumnWidth(1, 50);
    ui->tableWidget->setColumnWidth(2, 120);
    clearAllButton->setToolTip(tr("Clear all (ctrl+a)"));
    clearAllButton->setShortcut(QKeySequence(QStringLiteral("ctrl+a")));
    connect(clearAllButton, SIGNAL(clicked()), this, SLOT(clearTable()));
    ui->gridLayout_3->addWidget(clearAllButton, 2, 3, 1, 1);
}

void CalcWindow::addEqualsKey()
{
    BinOp equals;
    equals.label = QStringLiteral("=");
    // "enter" is the keypad's Enter; Return stays free.
    equals.shortcut = QStringLiteral("enter");
    makeOpButton(equals, this, ui->gridLayout_3, 0, 3);
}

void CalcWindow::addStandardKeys()
{
    const QVector<BinOp> arithmetic = arithmeticOps();
    for (int i = 0; i < arithmetic.size(); ++i)
        addOpButtonS(arithmetic.at(i), 0, i);
}
