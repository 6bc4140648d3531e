// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The texts in which numbers and the tape leave the window, and the number
// read back from a pasted text.
#include "tapetext.h"

#include <QRandomGenerator>
#include <QtTest>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
// NaN is unequal to everything, itself included, so the tests that get it back look at it with
// std::isnan.
const double notANumber = std::numeric_limits<double>::quiet_NaN();

// Compares the stored bytes, which tells -0.0 from 0.0 although == calls them equal. QCOMPARE on
// doubles allows a small relative difference, so it can't prove an exact round trip.
bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The entry's own forms read the same whatever the user's locale: these
// decimal separators, groupings and digits differ from the entry's.
const char *const everyLocale[] = {"C", "en_US", "de_DE", "fr_FR", "ru_RU", "zh_CN", "he_IL", "ar_EG"};

} // namespace

// Lets a TapeRow travel in a QVariant, which the data column of rowText_data() and the QFETCH in
// rowText() need. It has to stand at global scope, ahead of those uses.
Q_DECLARE_METATYPE(TapeRow)

class TestTapeText : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test. A slot whose name ends in _data isn't a test
    // itself: it fills the table for the slot of the same name, which then runs once per row.
    void fullPrecision_data();
    void fullPrecision();
    void fullPrecisionOfEveryKind();
    void fullPrecisionReadsBackAndIsShortest();
    void pasted_data();
    void pasted();
    void pastedNonFinite_data();
    void pastedNonFinite();
    void refused_data();
    void refused();
    void pastedInLocale_data();
    void pastedInLocale();
    void copiedTextPastesBackAsTheSameDouble();
    void rowText_data();
    void rowText();
    void tapeTextIsOneLinePerRow();
    void csvField_data();
    void csvField();
    void csvOfAFixtureTape();
    void csvOfAnEmptyTapeIsTheHeader();
};

// Expected texts are the fewest digits that still read back as the same double. The rows also fix
// where the form changes: 0.0001 is plain but 0.00001 has an exponent, and 1e16 is plain but 2^60,
// about 1.15e18, has one.
void TestTapeText::fullPrecision_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("1/3, not its 19 shown digits") << 1.0 / 3 << "0.3333333333333333";
    QTest::newRow("-1/3") << -1.0 / 3 << "-0.3333333333333333";
    // The sum is not the double nearest to 0.3. Cut to 16 digits it would be 0.3000000000000000,
    // which reads back as that other double, so the 17th digit is needed.
    QTest::newRow("0.1 + 0.2 needs 17 digits") << 0.1 + 0.2 << "0.30000000000000004";
    QTest::newRow("0.1") << 0.1 << "0.1";
    QTest::newRow("4.35") << 4.35 << "4.35";
    QTest::newRow("whole number") << 5.0 << "5";
    QTest::newRow("negative") << -42.5 << "-42.5";
    // Qt 6 writes "1e+05" and "1e-04" for these two, Qt 5 plain digits.
    QTest::newRow("100000 in plain digits") << 100000.0 << "100000";
    QTest::newRow("0.0001 in plain digits") << 0.0001 << "0.0001";
    QTest::newRow("0.00001 with an exponent") << 0.00001 << "1e-05";
    QTest::newRow("1E16 in plain digits") << 1e16 << "10000000000000000";
    QTest::newRow("2^50 in plain digits") << std::ldexp(1.0, 50) << "1125899906842624";
    // The exact value is 1152921504606846976. Sixteen digits give ...847000, off by 24, while the
    // neighbouring doubles are 128 below and 256 above, so the shorter text still names this one.
    QTest::newRow("2^60 with an exponent") << std::ldexp(1.0, 60) << "1.152921504606847e+18";
    QTest::newRow("1E21") << 1e21 << "1e+21";
    QTest::newRow("Avogadro") << 6.02214076e23 << "6.02214076e+23";
    QTest::newRow("tiny") << 1e-300 << "1e-300";
    QTest::newRow("subnormal") << 1e-320 << "1e-320";
    // The stored value is about 4.94e-324. Subnormals lie so far apart that the single digit 5 is
    // enough to find it again.
    QTest::newRow("smallest subnormal") << 5e-324 << "5e-324";
    QTest::newRow("smallest normal") << std::numeric_limits<double>::min() << "2.2250738585072014e-308";
    QTest::newRow("largest double") << std::numeric_limits<double>::max() << "1.7976931348623157e+308";
    QTest::newRow("huge negative") << -1e300 << "-1e+300";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("minus zero keeps its sign") << -0.0 << "-0";
    QTest::newRow("plus infinity") << inf << "inf";
    QTest::newRow("minus infinity") << -inf << "-inf";
    QTest::newRow("NaN") << notANumber << "nan";
}

// Each row goes through both overloads, the one for a plain double and the one for a CalcNumber
// holding it, and the two must agree.
void TestTapeText::fullPrecision()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(fullPrecisionText(value), text);
    QCOMPARE(fullPrecisionText(CalcNumber(value)), text);
}

void TestTapeText::fullPrecisionOfEveryKind()
{
    QCOMPARE(fullPrecisionText(CalcNumber()), QString());
    // A typed text is copied as typed, whether or not it is a number.
    QCOMPARE(fullPrecisionText(CalcNumber(QStringLiteral("1.50"))), QStringLiteral("1.50"));
    QCOMPARE(fullPrecisionText(CalcNumber(QStringLiteral("2E-"))), QStringLiteral("2E-"));
    // As a double this would overflow to infinity and come out as "inf". Getting the typed text
    // back shows that no conversion happens on the way.
    QCOMPARE(fullPrecisionText(CalcNumber(QStringLiteral("1E999"))), QStringLiteral("1E999"));
    QCOMPARE(fullPrecisionText(CalcNumber(QStringLiteral(""))), QString());
    // A converted number is copied by its value, not by its stale text.
    CalcNumber converted(QStringLiteral("3.10"));
    // After this call the number counts as a double, and a double can't remember that a final zero
    // was typed, hence 3.1 and not 3.10.
    converted.makeDouble();
    QCOMPARE(fullPrecisionText(converted), QStringLiteral("3.1"));
}

void TestTapeText::fullPrecisionReadsBackAndIsShortest()
{
    // Random bit patterns cover every exponent, subnormals included. The
    // digits are checked against the standard library's shortest form.
    QRandomGenerator random(20260101);
    int checked = 0;
    while (checked < 200000) {
        const quint64 bits = random.generate64();
        double v;
        // Copying the bytes reinterprets the 64 random bits as a double without breaking the
        // aliasing rules, as a pointer cast would.
        std::memcpy(&v, &bits, sizeof v);
        // Patterns with all exponent bits set are infinities and NaNs. They are skipped before the
        // counter moves, so 200000 finite values are really checked.
        if (!std::isfinite(v))
            continue;
        ++checked;
        const QString text = fullPrecisionText(v);
        bool ok = false;
        const double back = text.toDouble(&ok);
        if (!ok || !sameBits(back, v))
            QFAIL(qPrintable(QStringLiteral("%1 reads back as %2").arg(text).arg(back, 0, 'g', 17)));
#ifdef __cpp_lib_to_chars
        char buf[64];
        // Without a precision, std::to_chars writes the shortest digits that read back exactly,
        // and the closest to the value where several are equally short. It adds no terminating
        // zero, so the length has to come from the returned end pointer.
        const auto end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific).ptr;
        const QString reference = QString::fromLatin1(buf, int(end - buf));
        // The significant digits, without sign, point and exponent.
        auto digits = [](const QString &s) {
            // The two texts may differ in form, so only their digits can be compared. "100000" and
            // "1e+05" both reduce to "1", and "0.0001" becomes "00001" and then "1" as well.
            QString d = s.section(QLatin1Char('e'), 0, 0);
            d.remove(QLatin1Char('-')).remove(QLatin1Char('.'));
            // The size check here and in the next loop keeps one digit, so that zero stays "0" and
            // doesn't become an empty text.
            while (d.startsWith(QLatin1Char('0')) && d.size() > 1)
                d.remove(0, 1);
            while (d.endsWith(QLatin1Char('0')) && d.size() > 1)
                d.chop(1);
            return d;
        };
        // This compares the digits themselves and not only how many there are, so a text of equal
        // length that lies further from the value fails too.
        if (digits(text) != digits(reference))
            QFAIL(qPrintable(QStringLiteral("%1 is not as short as %2").arg(text, reference)));
#endif
    }
}

// The entry column holds the normalised form: a plain minus, a point, a capital E and no plus.
// Digits are kept as pasted, so "007" and "1E-05" keep their zeros.
void TestTapeText::pasted_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("entry");
    // After one press of the sign key.
    QTest::addColumn<QString>("negated");

    QTest::newRow("digits") << "42" << "42" << "-42";
    QTest::newRow("white space around") << " \t42\r\n" << "42" << "-42";
    QTest::newRow("negative") << "-3.5" << "-3.5" << "3.5";
    QTest::newRow("leading zeros stay") << "007" << "007" << "-007";
    QTest::newRow("leading point") << ".5" << ".5" << "-.5";
    QTest::newRow("trailing point") << "5." << "5." << "-5.";
    QTest::newRow("negative leading point") << "-.5" << "-.5" << ".5";
    // Once there is an exponent, the sign key turns the exponent's sign and leaves the mantissa's
    // alone: "-2.5E-3" below becomes "-2.5E3", still negative.
    QTest::newRow("capital E") << "1E5" << "1E5" << "1E-5";
    QTest::newRow("small e becomes E") << "1e5" << "1E5" << "1E-5";
    QTest::newRow("exponent plus dropped") << "1e+21" << "1E21" << "1E-21";
    QTest::newRow("exponent minus") << "1E-05" << "1E-05" << "1E05";
    QTest::newRow("both signs") << "-2.5e-3" << "-2.5E-3" << "-2.5E3";
    QTest::newRow("17 digits") << "0.30000000000000004" << "0.30000000000000004" << "-0.30000000000000004";
    QTest::newRow("beyond the double range stays as typed") << "1E999" << "1E999" << "1E-999";
    // The limit binds the paste, not later keys: the sign key may still put a minus before a text
    // that already has MaxPastedLength characters.
    QTest::newRow("longest taken") << QString(MaxPastedLength, QLatin1Char('7')) << QString(MaxPastedLength, QLatin1Char('7'))
                                   << QLatin1Char('-') + QString(MaxPastedLength, QLatin1Char('7'));
    QTest::newRow("longest taken, with white space around")
        << QStringLiteral("  ") + QString(MaxPastedLength, QLatin1Char('1')) + QStringLiteral("\n")
        << QString(MaxPastedLength, QLatin1Char('1')) << QLatin1Char('-') + QString(MaxPastedLength, QLatin1Char('1'));
    // The length limit counts what is left once the white space is trimmed.
    QTest::newRow("a megabyte of white space and a digit") << QString(1 << 20, QLatin1Char(' ')) + QStringLiteral("5")
                                                           << "5" << "-5";
    // As web pages write a negative number.
    QTest::newRow("Unicode minus") << QStringLiteral("\u22125") << "-5" << "5";
    QTest::newRow("Unicode minus in the exponent") << QStringLiteral("1E\u22125") << "1E-5" << "1E5";
}

void TestTapeText::pasted()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, entry);
    QFETCH(QString, negated);
    // Every row has to give the same entry in all these locales. On failure the message names the
    // locale.
    for (const char *name : everyLocale) {
        const CalcNumber inLocale = pastedNumber(clipboard, QLocale(QLatin1String(name)));
        QVERIFY2(inLocale.kind == CalcNumber::Text && inLocale.text == entry, name);
    }
    const CalcNumber n = pastedNumber(clipboard, QLocale::c());
    QCOMPARE(n.kind, int(CalcNumber::Text));
    QCOMPARE(n.text, entry);
    // The sign key and digits keep working on it as on a typed entry.
    CalcNumber typed = n;
    typed.applyKey(KeySign);
    QCOMPARE(typed.text, negated);
    // A second press must restore the entry character for character: "1E-05" goes to "1E05" and
    // back with its zero intact.
    typed.applyKey(KeySign);
    QCOMPARE(typed.text, entry);
}

// Upper and lower case are both taken for these words, and surrounding white space is trimmed as
// it is for digits.
void TestTapeText::pastedNonFinite_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<double>("value");

    QTest::newRow("inf") << "inf" << inf;
    QTest::newRow("-inf") << "-inf" << -inf;
    QTest::newRow("nan") << "nan" << notANumber;
    QTest::newRow("as the display shows it") << "-INF" << -inf;
    QTest::newRow("NaN") << "NaN" << notANumber;
    QTest::newRow("white space around") << "\n inf \n" << inf;
}

void TestTapeText::pastedNonFinite()
{
    QFETCH(QString, clipboard);
    QFETCH(double, value);
    // No typing gives these, so they come in as computed numbers.
    const CalcNumber n = pastedNumber(clipboard);
    QCOMPARE(n.kind, int(CalcNumber::Double));
    // An equality test can't recognise NaN, so that row only asks whether the result is one.
    if (std::isnan(value))
        QVERIFY(std::isnan(n.value));
    else
        QCOMPARE(n.value, value);
}

// Each of these must give an Empty number under both locales that refused() tries. No part of a
// text is salvaged: "12abc" doesn't become 12.
void TestTapeText::refused_data()
{
    QTest::addColumn<QString>("clipboard");

    QTest::newRow("empty") << "";
    QTest::newRow("white space only") << " \t\n ";
    QTest::newRow("a word") << "abc";
    QTest::newRow("a number and a word") << "12abc";
    QTest::newRow("two numbers") << "1 2";
    QTest::newRow("two lines") << "1\n2";
    QTest::newRow("two points") << "1.2.3";
    QTest::newRow("a decimal comma") << "1,5";
    QTest::newRow("a lone point") << ".";
    QTest::newRow("a lone minus") << "-";
    QTest::newRow("two minus signs") << "--5";
    QTest::newRow("minus at the end") << "5-";
    // A plus is taken only after the E, as in "1e+21", not before the mantissa.
    QTest::newRow("a leading plus") << "+5";
    QTest::newRow("E without digits") << "1e";
    QTest::newRow("E with a sign only") << "1E+";
    QTest::newRow("E without a mantissa") << "e5";
    QTest::newRow("two exponents") << "1e5e5";
    QTest::newRow("a point in the exponent") << "1e5.5";
    QTest::newRow("hexadecimal") << "0x1A";
    // Arabic-Indic digits are refused here because neither locale uses them. Under ar_EG the same
    // two are accepted in pastedInLocale_data().
    QTest::newRow("other digits") << QStringLiteral("\u0661\u0662");
    QTest::newRow("full-width digit") << QStringLiteral("\uFF11");
    QTest::newRow("a Unicode minus at the end") << QStringLiteral("5\u2212");
    QTest::newRow("infinity sign") << QStringLiteral("\u221E");
    QTest::newRow("infinity spelled out") << "infinity";
    QTest::newRow("inf with digits") << "inf5";
    QTest::newRow("a plus before inf") << "+inf";
    QTest::newRow("a minus before nan") << "-nan";
    QTest::newRow("a currency") << "$5";
    QTest::newRow("a percentage") << "5%";
    QTest::newRow("one digit too long") << QString(MaxPastedLength + 1, QLatin1Char('7'));
    QTest::newRow("a megabyte of digits") << QString(1 << 20, QLatin1Char('9'));
    // Trimming leaves "5 6", well within the length limit, so it is the inner space that gets this
    // one refused.
    QTest::newRow("a megabyte of white space and two numbers") << QString(1 << 20, QLatin1Char(' ')) + QStringLiteral("5 6");
}

void TestTapeText::refused()
{
    QFETCH(QString, clipboard);
    QCOMPARE(pastedNumber(clipboard, QLocale::c()).kind, int(CalcNumber::Empty));
    QCOMPARE(pastedNumber(clipboard, QLocale(QStringLiteral("en_US"))).kind, int(CalcNumber::Empty));
}

// A grouped number needs one to three digits in front, not led by zero, then exactly three in each
// later group. A text that also fits the entry's own form is taken only if both readings don't
// compete.
void TestTapeText::pastedInLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("clipboard");
    // Empty where the paste is refused.
    QTest::addColumn<QString>("entry");

    const QString nbsp = QStringLiteral("\u00A0");
    const QString narrowNbsp = QStringLiteral("\u202F");
    QTest::newRow("German: decimal comma") << "de_DE" << "1,5" << "1.5";
    QTest::newRow("German: grouped, decimal comma") << "de_DE" << "1.234,5" << "1234.5";
    QTest::newRow("German: grouped millions") << "de_DE" << "12.345.678" << "12345678";
    QTest::newRow("German: Unicode minus, spaces around") << "de_DE" << QStringLiteral("  \u22121,5 \n") << "-1.5";
    QTest::newRow("German: exponent") << "de_DE" << "1,5e-3" << "1.5E-3";
    QTest::newRow("German: leading comma") << "de_DE" << ",5" << ".5";
    QTest::newRow("German: trailing comma") << "de_DE" << "5," << "5.";
    QTest::newRow("German: a point that groups nothing") << "de_DE" << "1.5" << "1.5";
    // A group can't be led by zero, so 0.125 has just the decimal reading and is accepted, unlike
    // 1.234 below.
    QTest::newRow("German: a point after a zero") << "de_DE" << "0.125" << "0.125";
    // Here the point may group, giving 1234, or be the entry's decimal point, giving 1.234. Both
    // are valid and a wrong guess would be off by a thousand, so the paste is refused.
    QTest::newRow("German: 1.234 is 1234 or 1.234") << "de_DE" << "1.234" << "";
    QTest::newRow("German: -12.345 likewise") << "de_DE" << "-12.345" << "";
    QTest::newRow("German: the English form") << "de_DE" << "1,234.5" << "";
    QTest::newRow("German: two commas") << "de_DE" << "1,2,3" << "";
    QTest::newRow("German: a group of two") << "de_DE" << "1.23,5" << "";
    QTest::newRow("German: a group of four") << "de_DE" << "1.2345,6" << "";
    QTest::newRow("German: a first group of four") << "de_DE" << "1234.567,8" << "";
    QTest::newRow("German: a group separator at the end") << "de_DE" << "1.234." << "";
    QTest::newRow("German: a comma alone") << "de_DE" << "," << "";
    QTest::newRow("German: a comma in the exponent") << "de_DE" << "1e1,5" << "";

    QTest::newRow("English: grouped, decimal point") << "en_US" << "1,000.5" << "1000.5";
    QTest::newRow("English: grouped millions") << "en_US" << "-1,234,567" << "-1234567";
    // The entry has no comma of its own, so the only reading is a grouped 1234 and nothing is
    // ambiguous, in contrast to the German 1.234.
    QTest::newRow("English: 1,234 is one thousand and more") << "en_US" << "1,234" << "1234";
    QTest::newRow("English: a decimal comma") << "en_US" << "1,5" << "";
    QTest::newRow("English: the German form") << "en_US" << "1.234,5" << "";
    QTest::newRow("English: a group of two") << "en_US" << "12,34" << "";
    QTest::newRow("English: a group led by zero") << "en_US" << "0,123" << "";
    QTest::newRow("English: a space groups nothing") << "en_US" << "1 000" << "";

    // French text groups with a narrow no-break, a no-break or an ordinary space, and this row and
    // the next two accept each of them. Two spaces in a row leave an empty group and are refused.
    QTest::newRow("French: narrow no-break space groups") << "fr_FR" << "1" + narrowNbsp + "234,5" << "1234.5";
    QTest::newRow("French: no-break space groups") << "fr_FR" << "1" + nbsp + "234" + nbsp + "567" << "1234567";
    QTest::newRow("French: space groups") << "fr_FR" << "1 234,25" << "1234.25";
    QTest::newRow("French: two numbers") << "fr_FR" << "1 2" << "";
    QTest::newRow("French: two spaces") << "fr_FR" << "1  234" << "";

    QTest::newRow("Russian: no-break space groups") << "ru_RU" << "12" + nbsp + "345,6" << "12345.6";
    // Russian doesn't group with a point, so the text that is ambiguous in German has a single
    // meaning here.
    QTest::newRow("Russian: 1.234 is the entry's own") << "ru_RU" << "1.234" << "1.234";

    QTest::newRow("Swiss German: apostrophe groups") << "de_CH" << QStringLiteral("1\u2019234.5") << "1234.5";

    QTest::newRow("Hebrew: grouped") << "he_IL" << "1,234.5" << "1234.5";
    // U+200E is an invisible left-to-right mark. It has to be dropped before the minus is looked
    // for.
    QTest::newRow("Hebrew: with a direction mark") << "he_IL" << QStringLiteral("\u200E-5") << "-5";

    QTest::newRow("Arabic: its own digits") << "ar_EG" << QStringLiteral("\u0661\u0662\u066B\u0665") << "12.5";
    // After the invisible Arabic letter mark come a minus, the digit 1, the Arabic thousands
    // separator U+066C and the digits 234.
    QTest::newRow("Arabic: its own digits, grouped")
        << "ar_EG" << QStringLiteral("\u061C-\u0661\u066C\u0662\u0663\u0664") << "-1234";
    QTest::newRow("Arabic: ASCII digits") << "ar_EG" << "12.5" << "12.5";
    // One number must keep to one set of digits, although ar_EG takes either set by itself.
    QTest::newRow("Arabic: both kinds of digits") << "ar_EG" << QStringLiteral("1\u0662") << "";
}

void TestTapeText::pastedInLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, clipboard);
    QFETCH(QString, entry);
    const CalcNumber n = pastedNumber(clipboard, QLocale(locale));
    // A refused row has no text worth comparing, so the kind is all that is checked.
    if (entry.isEmpty()) {
        QCOMPARE(n.kind, int(CalcNumber::Empty));
        return;
    }
    QCOMPARE(n.kind, int(CalcNumber::Text));
    QCOMPARE(n.text, entry);
}

// Ties the two directions together: what fullPrecisionText() writes, pastedNumber() must accept
// and turn into the very same double.
void TestTapeText::copiedTextPastesBackAsTheSameDouble()
{
    const double values[] = {1.0 / 3, -2.0 / 3, 0.1 + 0.2, 5e-324, 1e-320, std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::max(), -1e300, 6.02214076e23, 1e21, 100000.0,
                             0.0001, std::ldexp(1.0, 60), -0.0, 0.0, inf, -inf};
    for (double v : values) {
        CalcNumber n = pastedNumber(fullPrecisionText(v), QLocale::c());
        QVERIFY2(n.kind != CalcNumber::Empty, qPrintable(fullPrecisionText(v)));
        // Finite values come back as Text and infinities as Double already. After this call both
        // are Double and can be compared in the same way.
        n.makeDouble();
        QCOMPARE(n.kind, int(CalcNumber::Double));
        // The bit comparison is what makes the -0.0 entry count: its text "-0" has to give back
        // the negative zero.
        QVERIFY2(sameBits(n.value, v), qPrintable(fullPrecisionText(v)));
    }
    // NaN stays out of the loop because it has many bit patterns, and the text "nan" doesn't say
    // which one was copied.
    QVERIFY(std::isnan(pastedNumber(fullPrecisionText(notANumber), QLocale::c()).value));
}

// Cells are joined by tabs, but empty cells at the end leave no tab behind: a row of "5", "*" and
// an empty operand is "5\t*".
void TestTapeText::rowText_data()
{
    QTest::addColumn<TapeRow>("row");
    QTest::addColumn<QString>("text");

    QTest::newRow("value, operation, operand") << TapeRow{"2", "+", "3"} << "2\t+\t3";
    QTest::newRow("a pending operation") << TapeRow{"5", "*", ""} << "5\t*";
    QTest::newRow("a unary operation") << TapeRow{"2", "sin", ""} << "2\tsin";
    QTest::newRow("a result alone") << TapeRow{"0.3333333333333333", "", ""} << "0.3333333333333333";
    QTest::newRow("an empty row") << TapeRow{} << "";
}

void TestTapeText::rowText()
{
    QFETCH(TapeRow, row);
    QFETCH(QString, text);
    QCOMPARE(tapeRowText(row), text);
}

void TestTapeText::tapeTextIsOneLinePerRow()
{
    QCOMPARE(tapeText({}), QString());
    // The last row ends in a line feed like the others, while an empty tape gives no text at all,
    // not even a line feed.
    QCOMPARE(tapeText({TapeRow{"1", "/", "3"}, TapeRow{"0.3333333333333333", "\u00B1", ""},
                       TapeRow{"-0.3333333333333333", "", ""}}),
             QStringLiteral("1\t/\t3\n0.3333333333333333\t\u00B1\n-0.3333333333333333\n"));
}

// A field is put in quotes only when it holds a comma, a quote, a line feed or a carriage return.
// Anything else passes unchanged, spaces and non-ASCII signs included.
void TestTapeText::csvField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("csv");

    QTest::newRow("a number") << "-1.5e-07" << "-1.5e-07";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("an operation") << "\u221A" << "\u221A";
    QTest::newRow("a space is kept as it is") << "a b" << "a b";
    QTest::newRow("a comma") << "1,5" << "\"1,5\"";
    QTest::newRow("a quote is doubled") << "say \"hi\"" << "\"say \"\"hi\"\"\"";
    // The quote is doubled to two and the enclosing pair makes four.
    QTest::newRow("a lone quote") << "\"" << "\"\"\"\"";
    QTest::newRow("a line feed") << "a\nb" << "\"a\nb\"";
    QTest::newRow("a carriage return") << "a\rb" << "\"a\rb\"";
}

void TestTapeText::csvField()
{
    QFETCH(QString, field);
    QFETCH(QString, csv);
    // The leading :: is needed because inside the class the plain name finds the test slot, which
    // takes no arguments and hides the function under test.
    QCOMPARE(::csvField(field), csv);
}

void TestTapeText::csvOfAFixtureTape()
{
    const QVector<TapeRow> rows = {
        {"0.1", "+", "0.2"},
        {"0.30000000000000004", "*", "3"},
        {"0.9000000000000001", "", ""},
        {"1E999", "\u00B1", ""},
        {"-inf", "x\u00B2", ""},
        {"inf", "", ""},
        {"a,\"b\"", "", ""},
    };
    // The output is compared as UTF-8 bytes: U+00B1 is C2 B1 and U+00B2 is C2 B2. Unlike
    // tapeText(), the CSV keeps the commas of empty cells, so each row has three fields, and lines
    // end in CR LF.
    const QByteArray expected = "value,operation,operand\r\n"
                                "0.1,+,0.2\r\n"
                                "0.30000000000000004,*,3\r\n"
                                "0.9000000000000001,,\r\n"
                                "1E999,\xC2\xB1,\r\n"
                                "-inf,x\xC2\xB2,\r\n"
                                "inf,,\r\n"
                                "\"a,\"\"b\"\"\",,\r\n";
    QCOMPARE(tapeCsv(rows), expected);
}

void TestTapeText::csvOfAnEmptyTapeIsTheHeader()
{
    QCOMPARE(tapeCsv({}), QByteArray("value,operation,operand\r\n"));
}

// No application object is created, so the functions tested here have to work without one.
QTEST_APPLESS_MAIN(TestTapeText)
#include "tst_tapetext.moc"
