// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "operationcatalogue.h"

#include <QCoreApplication>
#include <QHash>

namespace {

// Holds the one table of calculator operations and the lookups into it. Each row ties a key's
// label, shortcut and texts to the CalcNumber method it runs; descriptor() turns a row into the
// BinOp that the rest of the program passes around, and findOperation() leads from such a BinOp
// back to its row. findKeptOperation() finds a row by its kept name instead. Texts stay
// untranslated in the table and are translated on each call, so a row can be built before a
// translator is installed.
QString translated(const char *text)
{
    // The context must match the one in the table's QT_TRANSLATE_NOOP marks, or no translation is
    // found and the source text comes back. A null text, as in rows without a tool tip, gives a
    // null QString.
    return text ? QCoreApplication::translate("CalcWindow", text) : QString();
}

// Marks a key without a place in a layout; 0 would not do, being a real row and column.
constexpr int None = -1;

} // namespace

// Built on the first call and constant from then on, so pointers and references to rows stay valid
// while the program runs. "=" must remain the last row, because equalsOperation() takes the last
// one. An entry key of 0 means none: boClicked() tests it as a truth value, and a row with another
// value, such as KeySign, edits a typed number instead of computing.
const QVector<Operation> &operationCatalogue()
{
    // clang-format off
    static const QVector<Operation> rows = {
        // label  kind  binary  unary  shortcut  tool tip  worded tool tip  spoken  kept as  entry key
        //   scientific row, column  standard column
        {"+", BinOp::Binary, &CalcNumber::add, nullptr, "+", nullptr, nullptr,
         QT_TRANSLATE_NOOP("CalcWindow", "plus"), "+", 0, 0, 0, 0},
        {"-", BinOp::Binary, &CalcNumber::subtract, nullptr, "-", nullptr, nullptr,
         QT_TRANSLATE_NOOP("CalcWindow", "minus"), "-", 0, 1, 0, 1},
        {"*", BinOp::Binary, &CalcNumber::multiply, nullptr, "*", nullptr, nullptr,
         QT_TRANSLATE_NOOP("CalcWindow", "times"), "*", 0, 2, 0, 2},
        {"/", BinOp::Binary, &CalcNumber::divide, nullptr, "/", nullptr, nullptr,
         QT_TRANSLATE_NOOP("CalcWindow", "divided by"), "/", 0, 3, 0, 3},
        {"sin", BinOp::Unary, nullptr, &CalcNumber::sine, "s", nullptr, nullptr,
         QT_TRANSLATE_NOOP("CalcWindow", "sine"), "sin", 0, 0, 1, None},
        {"cos", BinOp::Unary, nullptr, &CalcNumber::cosine, "c", nullptr, nullptr,
         QT_TRANSLATE_NOOP("CalcWindow", "cosine"), "cos", 0, 1, 1, None},
        {"tan", BinOp::Unary, nullptr, &CalcNumber::tangent, "t", nullptr, nullptr,
         QT_TRANSLATE_NOOP("CalcWindow", "tangent"), "tan", 0, 2, 1, None},
        // While a number is typed, the sign key changes its sign instead.
        {"\u00B1", BinOp::Unary, nullptr, &CalcNumber::negate, "n", nullptr, nullptr,
         QT_TRANSLATE_NOOP("CalcWindow", "change sign"), "\u00B1", KeySign, 3, 1, None},
        {"as", BinOp::Unary, nullptr, &CalcNumber::arcSine, "alt+s", nullptr, nullptr,
         QT_TRANSLATE_NOOP("CalcWindow", "arc sine"), "as", 0, 0, 2, None},
        {"ac", BinOp::Unary, nullptr, &CalcNumber::arcCosine, "alt+c", nullptr, nullptr,
         QT_TRANSLATE_NOOP("CalcWindow", "arc cosine"), "ac", 0, 1, 2, None},
        {"at", BinOp::Unary, nullptr, &CalcNumber::arcTangent, "alt+t", nullptr, nullptr,
         QT_TRANSLATE_NOOP("CalcWindow", "arc tangent"), "at", 0, 2, 2, None},
        {"^", BinOp::Binary, &CalcNumber::power, nullptr, "p", QT_TRANSLATE_NOOP("CalcWindow", "x power y"), nullptr,
         QT_TRANSLATE_NOOP("CalcWindow", "power"), "^", 0, 3, 2, None},
        {"log", BinOp::Binary, &CalcNumber::logBase, nullptr, "o", QT_TRANSLATE_NOOP("CalcWindow", "logₓ y"),
         QT_TRANSLATE_NOOP("CalcWindow", "logarithm of y to the base x"),
         QT_TRANSLATE_NOOP("CalcWindow", "logarithm to a base"), "log", 0, 0, 3, None},
        {"ln", BinOp::Unary, nullptr, &CalcNumber::naturalLog, "l", QT_TRANSLATE_NOOP("CalcWindow", "logₑ x"),
         QT_TRANSLATE_NOOP("CalcWindow", "logarithm of x to the base e"),
         QT_TRANSLATE_NOOP("CalcWindow", "natural logarithm"), "ln", 0, 1, 3, None},
        {"lg", BinOp::Unary, nullptr, &CalcNumber::decimalLog, "g", QT_TRANSLATE_NOOP("CalcWindow", "log₁₀ x"),
         QT_TRANSLATE_NOOP("CalcWindow", "logarithm of x to the base 10"),
         QT_TRANSLATE_NOOP("CalcWindow", "common logarithm"), "lg", 0, 2, 3, None},
        {"exp", BinOp::Unary, nullptr, &CalcNumber::exponential, "e", QT_TRANSLATE_NOOP("CalcWindow", "e power x"),
         nullptr, QT_TRANSLATE_NOOP("CalcWindow", "e to the power"), "exp", 0, 3, 3, None},
        {"1/x", BinOp::Unary, nullptr, &CalcNumber::reciprocal, "d", nullptr, nullptr,
         QT_TRANSLATE_NOOP("CalcWindow", "reciprocal"), "1/x", 0, 0, 4, None},
        {"rt", BinOp::Binary, &CalcNumber::root, nullptr, "r",
         QT_TRANSLATE_NOOP("CalcWindow", "x power 1/y\ny-th root of x"), nullptr,
         QT_TRANSLATE_NOOP("CalcWindow", "root"), "rt", 0, 3, 4, None},
        {"\u221A", BinOp::Unary, nullptr, &CalcNumber::squareRoot, "alt+q", nullptr, nullptr,
         QT_TRANSLATE_NOOP("CalcWindow", "square root"), "\u221A", 0, 2, 4, None},
        {"x\u00B2", BinOp::Unary, nullptr, &CalcNumber::square, "q", nullptr, nullptr,
         QT_TRANSLATE_NOOP("CalcWindow", "square"), "x\u00B2", 0, 1, 4, None},
        // "enter" is the keypad's Enter; Return stays free.
        {"=", BinOp::Equals, nullptr, nullptr, "enter", nullptr, nullptr,
         QT_TRANSLATE_NOOP("CalcWindow", "equals"), nullptr, 0, None, None, None},
    };
    // clang-format on
    return rows;
}

const Operation &equalsOperation()
{
    return operationCatalogue().constLast();
}

BinOp Operation::descriptor(bool wordedToolTips) const
{
    const QString text = QString::fromUtf8(label);
    const QString keys = QString::fromLatin1(shortcut);
    const QString tip = toolTipText(wordedToolTips);
    // The pointer's type picks the BinOp constructor, which sets kind to match.
    if (kind == BinOp::Binary)
        return BinOp(text, binaryFn, keys, tip);
    if (kind == BinOp::Unary)
        return BinOp(text, unaryFn, keys, tip);
    // A default BinOp already has kind Equals and null functions, so only the texts are filled in.
    BinOp equals;
    equals.label = text;
    equals.shortcut = keys;
    return equals;
}

QString Operation::toolTipText(bool worded) const
{
    // The worded tip falls back to the plain one: with worded set, "log" gives "logarithm of y to
    // the base x", "^" has no worded form and gives "x power y", and "+" has neither and gives an
    // empty text.
    return translated(worded && wordedToolTip ? wordedToolTip : toolTip);
}

QString Operation::spokenWord() const
{
    return translated(spokenName);
}

// Compares functions rather than labels or texts, so a translated or relabelled BinOp still finds
// its row. The first match wins, which means a method can serve only one row of its kind. For
// Equals the kind alone decides; a default BinOp therefore finds the "=" row. A function that is
// in no row gives null.
const Operation *findOperation(const BinOp &op)
{
    for (const Operation &row : operationCatalogue()) {
        if (row.kind != op.kind)
            continue;
        if ((op.kind == BinOp::Binary && row.binaryFn == op.binaryFn)
            || (op.kind == BinOp::Unary && row.unaryFn == op.unaryFn) || op.kind == BinOp::Equals)
            return &row;
    }
    return nullptr;
}

const Operation *findKeptOperation(const QString &keptName)
{
    // Filled once, on the first call; it can hold row addresses because the catalogue never
    // changes. "=" has no kept name and is left out. Kept names must be unique, as insert() would
    // let a later row replace an earlier one.
    static const QHash<QString, const Operation *> byName = [] {
        QHash<QString, const Operation *> names;
        for (const Operation &row : operationCatalogue()) {
            if (row.keptName)
                names.insert(QString::fromUtf8(row.keptName), &row);
        }
        return names;
    }();
    // An unknown name gives null, which the caller has to check.
    return byName.value(keptName, nullptr);
}
