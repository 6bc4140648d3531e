// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

// Bytes become entry keys, operations and formatting calls on two numbers;
// after each step the typed text must still be one that entry can produce.
#include "calcnumber.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cstdio>

namespace {

using Binary = void (CalcNumber::*)(const CalcNumber &);
using Unary = void (CalcNumber::*)();

// Indexed by op - 13 below, so the seven entries answer to ops 13 to 19; one more here means
// moving every later range, and with it what saved inputs do.
const Binary binaries[] = {&CalcNumber::add, &CalcNumber::subtract, &CalcNumber::multiply, &CalcNumber::divide,
                           &CalcNumber::power, &CalcNumber::logBase, &CalcNumber::root};
// Thirteen entries for ops 20 to 32, indexed by op - 20.
const Unary unaries[] = {&CalcNumber::sine, &CalcNumber::cosine, &CalcNumber::tangent, &CalcNumber::arcSine,
                         &CalcNumber::arcCosine, &CalcNumber::arcTangent, &CalcNumber::naturalLog,
                         &CalcNumber::decimalLog, &CalcNumber::exponential, &CalcNumber::reciprocal,
                         &CalcNumber::negate, &CalcNumber::square, &CalcNumber::squareRoot};

[[noreturn]] void fail(const char *what, const CalcNumber &n)
{
    // Seventeen significant digits tell any two doubles apart.
    std::fprintf(stderr, "broken: %s (kind %d, text '%s', value %.17g)\n", what, n.kind,
                 qPrintable(n.text), n.value);
    // The abort is what makes the fuzzer keep the input as a failing one.
    std::abort();
}

// Digits, at most one point and never after the E, at most one E, and a
// minus only first or right after the E.
void checkTyped(const CalcNumber &n)
{
    // Only the Text kind holds typed characters to check; computed and empty numbers pass.
    if (n.kind != CalcNumber::Text)
        return;
    const QString &t = n.text;
    const int e = t.indexOf(QLatin1Char('E'));
    if (t.count(QLatin1Char('E')) > 1)
        fail("two exponent marks", n);
    const int point = t.indexOf(QLatin1Char('.'));
    if (t.count(QLatin1Char('.')) > 1 || (point >= 0 && e >= 0 && point > e))
        fail("misplaced point", n);
    for (int i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        // In "1E-5" e is 1, so the minus at 2 passes; in "1-5" e is -1 and the minus at 1 fails.
        if (c == QLatin1Char('-') && i != 0 && !(e >= 0 && i == e + 1))
            fail("misplaced minus", n);
        if (!c.isDigit() && c != QLatin1Char('.') && c != QLatin1Char('E') && c != QLatin1Char('-'))
            fail("foreign character", n);
    }
    // Precision is for computed values: typed text must come back whole at either one.
    if (n.toString(DisplayPrecision) != t || n.toString(TablePrecision) != t)
        fail("a typed number does not show as typed", n);
}

void checkShown(const CalcNumber &n, int precision)
{
    const QString shown = n.toString(precision);
    // Null is asked for, not just empty: a non-null string of no characters fails too.
    if (n.kind == CalcNumber::Empty && !shown.isNull())
        fail("an empty number shows text", n);
    if (n.kind == CalcNumber::Double && shown.isEmpty())
        fail("a computed number shows nothing", n);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    CalcNumber numbers[2] = {CalcNumber(QStringLiteral("")), CalcNumber(QStringLiteral(""))};
    for (size_t i = 0; i < size; ++i) {
        const uint8_t byte = data[i];
        // The top bit picks the number acted on and the other is the operand, so the two are never
        // the same object. Byte 0x8D has the top bit set and 13 below it: numbers[1] adds
        // numbers[0].
        CalcNumber &x = numbers[byte >> 7];
        const CalcNumber &y = numbers[1 - (byte >> 7)];
        const int op = (byte & 0x7f) % 42;
        if (op < 10) {
            x.applyKey(op);
        } else if (op < 13) {
            x.applyKey(op == 10 ? KeyExp : op == 11 ? KeyPoint : KeySign);
        } else if (op < 20) {
            (x.*binaries[op - 13])(y);
        } else if (op < 33) {
            (x.*unaries[op - 20])();
        } else if (op == 33) {
            x.makeDouble();
        } else if (op == 34) {
            checkShown(x, DisplayPrecision);
        } else if (op == 35) {
            checkShown(x, TablePrecision);
        } else if (op == 36) {
            x = CalcNumber(QStringLiteral(""));
        } else if (op == 37 && i + 8 < size) {
            // The next eight bytes, taken as they are, so NaN, infinities and denormals all come
            // up. The bound keeps the last one, data[i + 8], inside the input.
            double v;
            std::memcpy(&v, data + i + 1, sizeof v);
            i += 8;
            x = CalcNumber(v);
        } else if (op == 38) {
            x = CalcNumber();
        } else if (op == 39 && i + 1 < size) {
            // A precision from 1 to 30, from a byte used up here: 255 gives 16.
            checkShown(x, 1 + data[++i] % 30);
        } else if (op == 40) {
            x = CalcNumber(y);
        } else {
            // Op 41, and also 37 or 39 with too few bytes left for their operand.
            checkShown(x, DisplayPrecision);
        }
        // Only x can have changed, as y is const in the step.
        checkTyped(x);
    }
    return 0;
}
