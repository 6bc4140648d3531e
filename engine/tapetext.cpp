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

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// A locale's separator or digit as one character (Qt 6 gives strings), or
// a null character where it takes more.
QChar single(const QString &text)
{
    return text.size() == 1 ? text.at(0) : QChar();
}

bool isSpaceSeparator(QChar c)
{
    return c == QLatin1Char(' ') || c == QChar(0x00A0) || c == QChar(0x202F);
}

// The minus sign U+2212 as "-", and without the invisible direction marks
// that right-to-left locales write around a sign.
QString withPlainSigns(QString t)
{
    t.remove(QChar(0x200E)).remove(QChar(0x200F)).remove(QChar(0x061C));
    t.replace(QChar(0x2212), QLatin1Char('-'));
    return t;
}

// The text in the entry's own form, made an entry: "E" for "e", no "+" in
// the exponent; empty where it is not in that form.
QString fromEntryForm(const QString &t)
{
    static const QRegularExpression number(QRegularExpression::anchoredPattern(
        QStringLiteral("-?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?")));
    if (!number.match(t).hasMatch())
        return QString();
    QString entry = t;
    const int e = entry.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive);
    if (e >= 0) {
        entry[e] = QLatin1Char('E');
        if (entry.at(e + 1) == QLatin1Char('+'))
            entry.remove(e + 1, 1);
    }
    return entry;
}

// The locale's own digits as ASCII ones; empty where the text mixes the two.
QString withAsciiDigits(const QString &t, const QLocale &locale)
{
    const QChar zero = single(QString(locale.zeroDigit()));
    if (zero.isNull() || zero == QLatin1Char('0'))
        return t;
    QString out = t;
    bool ascii = false;
    bool own = false;
    for (QChar &c : out) {
        if (c.unicode() >= zero.unicode() && c.unicode() <= zero.unicode() + 9) {
            c = QChar(u'0' + (c.unicode() - zero.unicode()));
            own = true;
        } else if (isAsciiDigit(c)) {
            ascii = true;
        }
    }
    return ascii && own ? QString() : out;
}

// The text in the locale's number form, made an entry: the group
// separators dropped, the decimal separator a point, "E" for the exponent.
// The integer part is plain digits, or grouped: a first group of one to
// three digits that is not a lone 0 or led by one, then groups of three.
// Empty where it is not in that form.
QString fromLocaleForm(const QString &t, const QLocale &locale)
{
    const QChar point = single(QString(locale.decimalPoint()));
    const QChar group = single(QString(locale.groupSeparator()));
    const bool spaceGroups = isSpaceSeparator(group);
    const auto isGroup = [&](QChar c) { return c == group || (spaceGroups && isSpaceSeparator(c)); };

    QString out;
    const int n = t.size();
    int i = 0;
    if (i < n && t.at(i) == QLatin1Char('-'))
        out += t.at(i++);
    int intDigits = 0;
    int inGroup = 0;
    int groups = 0;
    while (i < n) {
        const QChar c = t.at(i);
        if (isAsciiDigit(c)) {
            out += c;
            ++intDigits;
            ++inGroup;
        } else if (intDigits > 0 && !group.isNull() && isGroup(c)) {
            // The first group is what came before this separator; a later
            // one must be three digits (two separators in a row give none).
            if (groups == 0 ? inGroup > 3 || out.at(out.size() - inGroup) == QLatin1Char('0') : inGroup != 3)
                return QString();
            ++groups;
            inGroup = 0;
        } else {
            break;
        }
        ++i;
    }
    if (groups > 0 && inGroup != 3)
        return QString();
    int fractionDigits = 0;
    if (i < n && !point.isNull() && t.at(i) == point) {
        out += QLatin1Char('.');
        for (++i; i < n && isAsciiDigit(t.at(i)); ++i, ++fractionDigits)
            out += t.at(i);
    }
    if (intDigits + fractionDigits == 0)
        return QString();
    if (i < n && (t.at(i) == QLatin1Char('e') || t.at(i) == QLatin1Char('E'))) {
        out += QLatin1Char('E');
        ++i;
        if (i < n && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-'))) {
            if (t.at(i) == QLatin1Char('-'))
                out += QLatin1Char('-');
            ++i;
        }
        int exponentDigits = 0;
        for (; i < n && isAsciiDigit(t.at(i)); ++i, ++exponentDigits)
            out += t.at(i);
        if (exponentDigits == 0)
            return QString();
    }
    return i == n ? out : QString();
}

} // namespace

CalcNumber pastedNumber(const QString &text, const QLocale &locale)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > MaxPastedLength)
        return CalcNumber();
    const QString t = withPlainSigns(trimmed);
    if (t.compare(QLatin1String("inf"), Qt::CaseInsensitive) == 0)
        return CalcNumber(std::numeric_limits<double>::infinity());
    if (t.compare(QLatin1String("-inf"), Qt::CaseInsensitive) == 0)
        return CalcNumber(-std::numeric_limits<double>::infinity());
    if (t.compare(QLatin1String("nan"), Qt::CaseInsensitive) == 0)
        return CalcNumber(std::numeric_limits<double>::quiet_NaN());

    const QString own = fromEntryForm(t);
    const QString ascii = withAsciiDigits(t, locale);
    const QString local = ascii.isEmpty() ? QString() : fromLocaleForm(ascii, locale);
    if (own.isEmpty() && local.isEmpty())
        return CalcNumber();
    if (!own.isEmpty() && !local.isEmpty() && own != local)
        return CalcNumber(); // two readings, two numbers
    return CalcNumber(own.isEmpty() ? local : own);
}
