// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

// Bytes become a pasted text, a double and a CSV field: a pasted number, in
// any of three locales, is one that entry could have typed and copies back
// as pasted, every double copies to a text that pastes back as the same
// bits, and a CSV field reads back as the text it was made from.
#include "tapetext.h"

#include <QLocale>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

[[noreturn]] void fail(const char *what, const QString &text)
{
    std::fprintf(stderr, "broken: %s ('%s')\n", what, qPrintable(text.left(200)));
    std::abort();
}

// The entry's own forms: digits, at most one point and never after the E,
// at most one capital E, a minus only first or right after the E, no plus.
void checkEntryForm(const QString &t)
{
    const int e = t.indexOf(QLatin1Char('E'));
    if (t.count(QLatin1Char('E')) > 1)
        fail("two exponent marks", t);
    const int point = t.indexOf(QLatin1Char('.'));
    if (t.count(QLatin1Char('.')) > 1 || (point >= 0 && e >= 0 && point > e))
        fail("misplaced point", t);
    for (int i = 0; i < t.size(); ++i) {
        const char16_t c = t.at(i).unicode();
        if (c == '-' && i != 0 && !(e >= 0 && i == e + 1))
            fail("misplaced minus", t);
        if (!(c >= '0' && c <= '9') && c != '.' && c != 'E' && c != '-')
            fail("foreign character", t);
    }
    if (t.isEmpty() || t.size() > MaxPastedLength)
        fail("an entry of that length", t);
}

// Pasted under locale: the entry is one that typing gives and that pastes
// back as itself; a text that converts as it stands converts to the same
// number (a locale's grouped form, which does not, may read otherwise).
void checkPasted(const QString &text, const QLocale &locale)
{
    const CalcNumber n = pastedNumber(text, locale);
    if (n.kind == CalcNumber::Empty)
        return;
    if (n.kind == CalcNumber::Double) {
        QString t = text.trimmed().toLower();
        t.remove(QChar(0x200E)).remove(QChar(0x200F)).remove(QChar(0x061C)).replace(QChar(0x2212), QLatin1Char('-'));
        if (!(std::isnan(n.value) ? t == QLatin1String("nan")
                                  : t == (n.value > 0 ? QLatin1String("inf") : QLatin1String("-inf"))))
            fail("a computed number from a text that is not inf or nan", text);
        return;
    }
    checkEntryForm(n.text);
    if (fullPrecisionText(n) != n.text)
        fail("a pasted entry copies differently", text);
    if (pastedNumber(n.text, QLocale::c()).text != n.text)
        fail("a pasted entry pastes differently a second time", text);
    CalcNumber converted = n;
    converted.makeDouble();
    bool ok = false;
    const double direct = text.trimmed().toDouble(&ok);
    if (ok && (converted.kind != CalcNumber::Double || std::memcmp(&direct, &converted.value, sizeof direct)))
        fail("a pasted entry converts to another number", text);
}

void checkReadBack(double v)
{
    const QString text = fullPrecisionText(v);
    CalcNumber n = pastedNumber(text);
    if (n.kind == CalcNumber::Empty)
        fail("a copied number is refused", text);
    n.makeDouble();
    if (n.kind != CalcNumber::Double)
        fail("a copied number does not convert", text);
    if (std::isnan(v) ? !std::isnan(n.value) : std::memcmp(&v, &n.value, sizeof v) != 0)
        fail("a copied number reads back as another", text);
}

// Reads one RFC 4180 field back, as a spreadsheet does.
QString readCsvField(const QString &field)
{
    if (!field.startsWith(QLatin1Char('"')))
        return field;
    QString out;
    for (int i = 1; i < field.size() - 1; ++i) {
        out += field.at(i);
        if (field.at(i) == QLatin1Char('"'))
            ++i; // a doubled quote
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString utf8 = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    const QString latin1 = QString::fromLatin1(reinterpret_cast<const char *>(data), int(size));
    // The entry's point and grouping comma; a decimal comma, grouping
    // points; other digits and separators.
    // French groups with spaces, which the locale's reading takes in any of
    // their kinds.
    static const QLocale locales[] = {QLocale::c(), QLocale(QLocale::German, QLocale::Germany),
                                      QLocale(QLocale::French, QLocale::France),
                                      QLocale(QLocale::Arabic, QLocale::Egypt)};
    for (const QLocale &locale : locales) {
        checkPasted(utf8, locale);
        checkPasted(latin1, locale);
    }

    for (size_t i = 0; i + sizeof(double) <= size; i += sizeof(double)) {
        double v;
        std::memcpy(&v, data + i, sizeof v);
        checkReadBack(v);
    }

    const QString field = csvField(utf8);
    if (readCsvField(field) != utf8)
        fail("a CSV field reads back as another text", utf8);
    const bool special = utf8.contains(QLatin1Char(',')) || utf8.contains(QLatin1Char('"'))
        || utf8.contains(QLatin1Char('\n')) || utf8.contains(QLatin1Char('\r'));
    if (special != field.startsWith(QLatin1Char('"')))
        fail("a CSV field quoted where it need not be, or not where it must", utf8);
    return 0;
}
