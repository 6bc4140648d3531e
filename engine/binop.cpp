// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "binop.h"

// Constructors that set kind from the type of function pointer passed, leaving the other pointer
// null, so kind tells which one to call.
BinOp::BinOp(const QString &label, BinaryFn fn, const QString &shortcut, const QString &toolTip)
    : kind(Binary), label(label), binaryFn(fn), shortcut(shortcut), toolTip(toolTip)
{
}

BinOp::BinOp(const QString &label, UnaryFn fn, const QString &shortcut, const QString &toolTip)
    : kind(Unary), label(label), unaryFn(fn), shortcut(shortcut), toolTip(toolTip)
{
}
