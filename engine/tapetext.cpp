// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tapetext.h"

#include <QLatin1String>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <cstdlib>
#include <limits>

QString fullPrecisionText(double v)
{
    if (std::isnan(v))
        return QStringLiteral("nan");
    if (std::isinf(v))
        return v < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
    // Qt drops the sign of zero, which 1/x would bring back.
    if (v == 0)
        return std::signbit(v) ? QStringLiteral("-0") : QStringLiteral("0");

    // Qt 5 and Qt 6 agree on the shortest digits in the 'e' form but not on
    // when 'g' switches to an exponent, so the layout is chosen here.
    const QString e = QString::number(std::fabs(v), 'e', QLocale::FloatingPointShortest);
    const int ePos = e.indexOf(QLatin1Char('e'));
    char digits[24];
    int nDigits = 0;
    for (int i = 0; i < ePos && nDigits < int(sizeof digits); ++i) {
        const char c = e.at(i).toLatin1();
        if (c != '.')
            digits[nDigits++] = c;
    }
    int exponent = 0;
    for (int i = ePos + 2; i < e.size(); ++i)
        exponent = exponent * 10 + (e.at(i).unicode() - '0');
    if (e.at(ePos + 1) == QLatin1Char('-'))
        exponent = -exponent;

    char out[48];
    int n = 0;
    if (v < 0)
        out[n++] = '-';
    if (exponent >= -4 && exponent < 17) {
        if (exponent < 0) {
            out[n++] = '0';
            out[n++] = '.';
            for (int i = 0; i < -exponent - 1; ++i)
                out[n++] = '0';
            for (int i = 0; i < nDigits; ++i)
                out[n++] = digits[i];
        } else {
            for (int i = 0; i <= exponent; ++i)
                out[n++] = i < nDigits ? digits[i] : '0';
            if (nDigits > exponent + 1) {
                out[n++] = '.';
                for (int i = exponent + 1; i < nDigits; ++i)
                    out[n++] = digits[i];
            }
        }
    } else {
        out[n++] = digits[0];
        if (nDigits > 1) {
            out[n++] = '.';
            for (int i = 1; i < nDigits; ++i)
                out[n++] = digits[i];
        }
        out[n++] = 'e';
        out[n++] = exponent < 0 ? '-' : '+';
        const int a = std::abs(exponent);
        if (a >= 100)
            out[n++] = char('0' + a / 100);
        out[n++] = char('0' + a / 10 % 10);
        out[n++] = char('0' + a % 10);
    }
    return QString::fromLatin1(out, n);
}

QString fullPrecisionText(const CalcNumber &n)
{
    switch (n.kind) {
    case CalcNumber::Text:
        return n.text;
    case CalcNumber::Double:
        return fullPrecisionText(n.value);
    default:
        return QString();
    }
}

namespace {

void appendRowText(QString &out, const TapeRow &row)
{
    if (!row.operand.isEmpty()) {
        out += row.value;
        out += QLatin1Char('\t');
        out += row.operation;
        out += QLatin1Char('\t');
        out += row.operand;
    } else if (!row.operation.isEmpty()) {
        out += row.value;
        out += QLatin1Char('\t');
        out += row.operation;
    } else {
        out += row.value;
    }
}

} // namespace

QString tapeRowText(const TapeRow &row)
{
    QString out;
    appendRowText(out, row);
    return out;
}

QString tapeText(const QVector<TapeRow> &rows)
{
    QString out;
    out.reserve(rows.size() * 24);
    for (const TapeRow &row : rows) {
        appendRowText(out, row);
        out += QLatin1Char('\n');
    }
    return out;
}

QString csvField(const QString &field)
{
    bool quote = false;
    for (const QChar c : field) {
        if (c == QLatin1Char(',') || c == QLatin1Char('"') || c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            quote = true;
            break;
        }
    }
    if (!quote)
        return field;
    QString out = field;
    out.replace(QLatin1Char('"'), QLatin1String("\"\""));
    out.prepend(QLatin1Char('"'));
    out.append(QLatin1Char('"'));
    return out;
}

QByteArray tapeCsv(const QVector<TapeRow> &rows)
{
    QString out;
    out.reserve(24 + rows.size() * 28);
    out += QLatin1String("value,operation,operand\r\n");
    for (const TapeRow &row : rows) {
        out += csvField(row.value);
        out += QLatin1Char(',');
        out += csvField(row.operation);
        out += QLatin1Char(',');
        out += csvField(row.operand);
        out += QLatin1String("\r\n");
    }
    return out.toUtf8();
}

CalcNumber pastedNumber(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > MaxPastedLength)
        return CalcNumber();
    if (t.compare(QLatin1String("inf"), Qt::CaseInsensitive) == 0)
        return CalcNumber(std::numeric_limits<double>::infinity());
    if (t.compare(QLatin1String("-inf"), Qt::CaseInsensitive) == 0)
        return CalcNumber(-std::numeric_limits<double>::infinity());
    if (t.compare(QLatin1String("nan"), Qt::CaseInsensitive) == 0)
        return CalcNumber(std::numeric_limits<double>::quiet_NaN());

    static const QRegularExpression number(QRegularExpression::anchoredPattern(
        QStringLiteral("-?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?")));
    if (!number.match(t).hasMatch())
        return CalcNumber();
    QString entry = t;
    const int e = entry.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive);
    if (e >= 0) {
        entry[e] = QLatin1Char('E');
        if (entry.at(e + 1) == QLatin1Char('+'))
            entry.remove(e + 1, 1);
    }
    return CalcNumber(entry);
}
