// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef BINOP_H
#define BINOP_H

#include "calcnumber.h"

#include <QString>

// Describes one operation key or the "=" key: what it shows, what it
// computes and how it is reached from the keyboard. Copied by value into
// buttons, signal arguments, the window's state and the history cells.
class BinOp
{
public:
    enum Kind { Equals = 0, Binary = 1, Unary = 2 };
    typedef void (CalcNumber::*BinaryFn)(const CalcNumber &);
    typedef void (CalcNumber::*UnaryFn)();

    BinOp() = default;
    BinOp(const QString &label, BinaryFn fn, const QString &shortcut, const QString &toolTip);
    BinOp(const QString &label, UnaryFn fn, const QString &shortcut, const QString &toolTip);

    int kind = Equals;
    QString label;
    BinaryFn binaryFn = nullptr;
    UnaryFn unaryFn = nullptr;
    QString shortcut;
    QString toolTip;
};

#endif // BINOP_H
