// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calcnumber.h"

#include <QRegularExpression>

#include <cmath>

// Keeps a number as typed text until arithmetic needs a double, then computes in place. Keys edit
// the text; an operation runs through applyBinary or applyUnary, which convert this number with
// makeDouble, call the given lambda and pass its result to setResult. After that the number is a
// Double, its text is ignored and the next key starts a new text. An Empty number takes no keys
// and stays Empty through every operation.
CalcNumber::CalcNumber(const QString &typed)
    : kind(Text), text(typed)
{
}

CalcNumber::CalcNumber(double v)
    : kind(Double), value(v)
{
}

QString CalcNumber::toString(int precision) const
{
    switch (kind) {
    case Text:
        return text;
    case Double: {
        // 'G' may pick a long mantissa together with an exponent; such a
        // result is formatted once more with as many digits fewer as it
        // overshoots the precision plus sign and point.
        QString s = QString::number(value, 'G', precision);
        // For -1.23456789E-10 at precision 9 the text has 15 characters, so excess is 4 and the
        // second pass, with 5 digits, gives -1.2346E-10.
        const int excess = s.length() - precision - 2;
        if (excess > 0)
            s = QString::number(value, 'G', qMax(1, precision - excess));
        return s;
    }
    default:
        return QString();
    }
}

void CalcNumber::makeDouble()
{
    if (kind != Text)
        return;
    bool ok = false;
    // Text such as "1E" or "." does not parse: value becomes 0, but kind stays Text, so toString()
    // still shows what was typed.
    value = text.toDouble(&ok);
    if (ok)
        kind = Double;
}

void CalcNumber::applyKey(int key)
{
    if (kind == Empty)
        return;
    if (kind == Double) {
        // Typing over a converted or computed number starts a new entry.
        kind = Text;
        text = QString();
    }

    switch (key) {
    case KeyPoint: {
        static const QRegularExpression pointOrExp(QStringLiteral("[E.]"));
        // An E blocks the point as well, since an exponent is a whole number.
        if (!text.contains(pointOrExp))
            text.append(QLatin1Char('.'));
        break;
    }
    case KeyExp:
        if (!text.contains(QLatin1Char('E')))
            text.append(QLatin1Char('E'));
        break;
    case KeySign: {
        const int e = text.indexOf(QLatin1Char('E'));
        // After an E the sign is the exponent's: "12E5" has e = 2, so at = 3 and the text becomes
        // "12E-5"; a second press takes the minus out again. Without an E, "12" becomes "-12".
        const int at = e < 0 ? 0 : e + 1;
        if (at < text.length() && text.at(at) == QLatin1Char('-'))
            text.remove(at, 1);
        else
            text.insert(at, QLatin1Char('-'));
        break;
    }
    default:
        text.append(QString::number(key, radix));
        break;
    }
}

bool CalcNumber::backspace()
{
    if (kind != Text || text.isEmpty())
        return false;
    text.chop(1);
    if (text == QLatin1String("-"))
        text.clear();
    return true;
}

template <typename Fn>
void CalcNumber::applyBinary(const CalcNumber &y, Fn fn)
{
    makeDouble();
    double yv;
    // y is const, so a typed operand is converted in a copy; if it does not parse it counts as 0.
    if (y.kind == Text) {
        CalcNumber copy(y);
        copy.makeDouble();
        yv = copy.value;
    } else if (y.kind == Double) {
        yv = y.value;
    } else {
        // An Empty operand leaves the value uncomputed, though this number has already been
        // through makeDouble().
        return;
    }
    setResult(fn(value, yv));
}

template <typename Fn>
void CalcNumber::applyUnary(Fn fn)
{
    makeDouble();
    setResult(fn(value));
}

void CalcNumber::setResult(double result)
{
    value = result;
    // A typed text that did not parse took part as 0; what comes out is a
    // computed number, and showing the old text would hide the result.
    if (kind == Text)
        kind = Double;
}

void CalcNumber::add(const CalcNumber &y) { applyBinary(y, [](double x, double v) { return x + v; }); }
void CalcNumber::subtract(const CalcNumber &y) { applyBinary(y, [](double x, double v) { return x - v; }); }
void CalcNumber::multiply(const CalcNumber &y) { applyBinary(y, [](double x, double v) { return x * v; }); }
void CalcNumber::divide(const CalcNumber &y) { applyBinary(y, [](double x, double v) { return x / v; }); }
void CalcNumber::power(const CalcNumber &y) { applyBinary(y, [](double x, double v) { return std::pow(x, v); }); }

void CalcNumber::logBase(const CalcNumber &y)
{
    // This number is the base and y the argument: 2 with y = 8 gives ln 8 / ln 2 = 3.
    applyBinary(y, [](double x, double v) {
        const double logY = std::log(v);
        return logY / std::log(x);
    });
}

void CalcNumber::root(const CalcNumber &y)
{
    // A root is a power with the reciprocal exponent.
    CalcNumber exponent(y);
    // Works on the copy because y is const: y = 4 becomes 0.25, and 16 to that power is 2.
    exponent.reciprocal();
    power(exponent);
}

// Sine, cosine and tangent take radians, and the arc functions return them.
void CalcNumber::sine() { applyUnary([](double x) { return std::sin(x); }); }
void CalcNumber::cosine() { applyUnary([](double x) { return std::cos(x); }); }
void CalcNumber::tangent() { applyUnary([](double x) { return std::tan(x); }); }
void CalcNumber::arcSine() { applyUnary([](double x) { return std::asin(x); }); }
void CalcNumber::arcCosine() { applyUnary([](double x) { return std::acos(x); }); }
void CalcNumber::arcTangent() { applyUnary([](double x) { return std::atan(x); }); }
void CalcNumber::naturalLog() { applyUnary([](double x) { return std::log(x); }); }
void CalcNumber::decimalLog() { applyUnary([](double x) { return std::log10(x); }); }
void CalcNumber::exponential() { applyUnary([](double x) { return std::exp(x); }); }
void CalcNumber::reciprocal() { applyUnary([](double x) { return 1.0 / x; }); }
void CalcNumber::negate() { applyUnary([](double x) { return -x; }); }

void CalcNumber::square()
{
    const CalcNumber copy(*this);
    multiply(copy);
}

void CalcNumber::squareRoot()
{
    root(CalcNumber(2.0));
}
