// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef TAPETEXT_H
#define TAPETEXT_H

// The texts in which numbers and the tape leave the window and come back:
// the full-precision number, a row and the whole tape as tab-separated
// lines, the tape as CSV, and the number read from a pasted text.

#include "calcnumber.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QVector>

// A pasted text longer than this, once trimmed, is refused rather than cut:
// a cut number would be a different number.
constexpr int MaxPastedLength = 256;

// One row of the tape as it leaves the window: the value, the operation and
// the operand, each empty where the row has no such cell.
struct TapeRow
{
    QString value;
    QString operation;
    QString operand;
};

// The shortest text that reads back as the same double: "0.3333333333333333"
// for 1/3, "-0" for minus zero, "inf", "-inf" and "nan" for the non-finite
// values. Plain digits for exponents -4 to 16, otherwise "1e+21" as C's
// printf writes it; the same text with Qt 5 and Qt 6.
QString fullPrecisionText(double v);
// A computed number as above; a typed text as typed, also one that is not a
// number (it never became a double); an Empty number as an empty string.
QString fullPrecisionText(const CalcNumber &n);

// The row's cells separated by tabs, the empty cells at its end left out.
QString tapeRowText(const TapeRow &row);
// Every row as tapeRowText, each line ended by "\n".
QString tapeText(const QVector<TapeRow> &rows);

// One CSV field (RFC 4180): quoted, with its quotes doubled, when it holds a
// comma, a quote or a line break; otherwise as it is.
QString csvField(const QString &field);
// The header "value,operation,operand" and one record of three fields per
// row, every line ended by CRLF, encoded in UTF-8.
QByteArray tapeCsv(const QVector<TapeRow> &rows);

// The number in a pasted text, in the entry's own forms, or an Empty number
// when the text is not one number. White space around it is ignored. Taken:
// digits with at most one point and at least one digit, then "E" or "e"
// with an optional sign and digits, a minus in front; "inf", "-inf" and
// "nan" in any case. The entry gets a capital "E" and no "+" ("1e+5"
// becomes "1E5"), so typing and the sign key go on working on it; the
// non-finite values, which no typing gives, become computed numbers.
//
// Also taken: the minus sign U+2212 for "-", and the number forms of
// locale, whose user pastes what other programs show them: its decimal
// separator, its digits grouped in threes by its group separator (any
// space for a space) and its own digits, as "1.234,5" in German or
// "1,000.5" in English, which become the entry "1234.5" and "1000.5". A
// text that reads as two different numbers, one in the entry's form and
// one in the locale's, is refused: "1.234" in German could be either.
CalcNumber pastedNumber(const QString &text, const QLocale &locale = QLocale());

#endif // TAPETEXT_H
