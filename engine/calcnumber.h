// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef CALCNUMBER_H
#define CALCNUMBER_H

#include <QString>

// Significant digits shown on the display line and in the history table.
constexpr int DisplayPrecision = 19;
constexpr int TablePrecision = 9;

// Key codes of number entry besides the digits 0 to 9.
constexpr int KeyExp = -1;
constexpr int KeyPoint = -2;
constexpr int KeySign = -3;

// One number of the calculator. While it is being typed it is the text the
// user typed, so the display shows exactly the keys pressed ("1E-", "007",
// "."); it becomes a double only when arithmetic needs it.
class CalcNumber
{
public:
    enum Kind { Empty = 0, Text = 1, Double = 2 };

    CalcNumber() = default;
    explicit CalcNumber(const QString &typed);
    explicit CalcNumber(double v);

    QString toString(int precision) const;
    void makeDouble();
    void applyKey(int key);
    // Erases the last character of a typed text (a minus sign left alone
    // goes with it); returns false and changes nothing on an empty text or
    // a number that is not text.
    bool backspace();

    // Binary operations: this number is the left operand and takes the result.
    void add(const CalcNumber &y);
    void subtract(const CalcNumber &y);
    void multiply(const CalcNumber &y);
    void divide(const CalcNumber &y);
    void power(const CalcNumber &y);
    void logBase(const CalcNumber &y);
    void root(const CalcNumber &y);

    // Unary operations, in place.
    void sine();
    void cosine();
    void tangent();
    void arcSine();
    void arcCosine();
    void arcTangent();
    void naturalLog();
    void decimalLog();
    void exponential();
    void reciprocal();
    void negate();
    void square();
    void squareRoot();

    int kind = Empty;
    int radix = 10;
    QString text;
    double value = 0.0;

private:
    template <typename Fn> void applyBinary(const CalcNumber &y, Fn fn);
    template <typename Fn> void applyUnary(Fn fn);
    void setResult(double result);
};

#endif // CALCNUMBER_H
