// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "binop.h"
#include "calcnumber.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
const double notANumber = std::numeric_limits<double>::quiet_NaN();

// "d:2.5" a computed number, "t:." a typed one, "e" no number.
CalcNumber number(const QString &described)
{
    if (described == QLatin1String("e"))
        return CalcNumber();
    if (described.startsWith(QLatin1String("t:")))
        return CalcNumber(described.mid(2));
    return CalcNumber(described.mid(2).toDouble());
}

// A name that is not in the table gives a null member pointer. operations() relies on that to tell
// the two kinds of row apart: "sine" is absent here, so it goes on to unaryFn().
BinOp::BinaryFn binaryFn(const QString &name)
{
    static const QHash<QString, BinOp::BinaryFn> fns{
        {"add", &CalcNumber::add}, {"subtract", &CalcNumber::subtract},
        {"multiply", &CalcNumber::multiply}, {"divide", &CalcNumber::divide},
        {"power", &CalcNumber::power}, {"logBase", &CalcNumber::logBase}, {"root", &CalcNumber::root}};
    return fns.value(name);
}

// operations() calls the result at once, without a null test, so every name used in a row must
// stand in this table or in the one of binaryFn().
BinOp::UnaryFn unaryFn(const QString &name)
{
    static const QHash<QString, BinOp::UnaryFn> fns{
        {"sine", &CalcNumber::sine}, {"cosine", &CalcNumber::cosine}, {"tangent", &CalcNumber::tangent},
        {"arcSine", &CalcNumber::arcSine}, {"arcCosine", &CalcNumber::arcCosine},
        {"arcTangent", &CalcNumber::arcTangent}, {"naturalLog", &CalcNumber::naturalLog},
        {"decimalLog", &CalcNumber::decimalLog}, {"exponential", &CalcNumber::exponential},
        {"reciprocal", &CalcNumber::reciprocal}, {"negate", &CalcNumber::negate},
        {"square", &CalcNumber::square}, {"squareRoot", &CalcNumber::squareRoot}};
    return fns.value(name);
}

// A distance alone does not do: NaN equals nothing, not even itself, and inf - inf is NaN, which
// is not <= any tolerance.
bool sameValue(double actual, double expected, double tolerance)
{
    if (std::isnan(expected))
        return std::isnan(actual);
    // == calls 0.0 and -0.0 equal, so the sign bit is compared as well; without it the row "negate
    // 0 gives -0" would also pass for a plain 0.
    if (std::isinf(expected) || tolerance == 0)
        return actual == expected && std::signbit(actual) == std::signbit(expected);
    return std::fabs(actual - expected) <= tolerance;
}

} // namespace

// The arithmetic is reached through member pointers, the form in which BinOp holds its operations.
// Qt Test runs operations() once for each row of operations_data(); the other tests cover what a
// row cannot say, such as a number that stays empty or stays text.
class TestOperations : public QObject
{
    Q_OBJECT

private slots:
    void operations_data();
    void operations();
    void resultOfTextThatDoesNotParseIsShown();
    void emptyNumbers();
    void descriptors();
};

// x and y are written as number() reads them. A unary row leaves y empty, as operations() does not
// look at it there. A tolerance of 0 asks for the very same value, the sign of zero included.
void TestOperations::operations_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("fn");
    QTest::addColumn<QString>("y");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");

    // The number entered first is the left operand.
    QTest::newRow("5 - 3") << "d:5" << "subtract" << "d:3" << 2.0 << 0.0;
    QTest::newRow("6 / 3") << "d:6" << "divide" << "d:3" << 2.0 << 0.0;
    QTest::newRow("2 ^ 10") << "d:2" << "power" << "d:10" << 1024.0 << 0.0;
    QTest::newRow("typed 2 + typed 3") << "t:2" << "add" << "t:3" << 5.0 << 0.0;
    QTest::newRow("4 * 2.5") << "d:4" << "multiply" << "t:2.5" << 10.0 << 0.0;
    QTest::newRow("log base 8 of 64") << "d:8" << "logBase" << "d:64" << 2.0 << 1e-15;
    // The left operand is the base: ln 5 / ln 1 is 1.609 / 0, infinity, and for 1 in base 1 it is
    // 0 / 0, NaN.
    QTest::newRow("log base 1 divides by zero") << "d:1" << "logBase" << "d:5" << inf << 0.0;
    QTest::newRow("log base 1 of 1") << "d:1" << "logBase" << "d:1" << notANumber << 0.0;
    QTest::newRow("cube root of 27") << "d:27" << "root" << "d:3" << 3.0 << 1e-15;
    QTest::newRow("cube root of -8 is a power") << "d:-8" << "root" << "d:3" << notANumber << 0.0;
    // The root is a power with the exponent 1 / y. With y = 0 that exponent is infinity, which
    // takes 2 to infinity and 0.5 to 0.
    QTest::newRow("0th root of 2") << "d:2" << "root" << "d:0" << inf << 0.0;
    QTest::newRow("0th root of 0.5") << "d:0.5" << "root" << "d:0" << 0.0 << 0.0;
    QTest::newRow("1 / 0") << "d:1" << "divide" << "d:0" << inf << 0.0;
    QTest::newRow("0 / 0") << "d:0" << "divide" << "d:0" << notANumber << 0.0;
    // Text that does not parse takes part as 0, so this is 5 / 0; further down, the cosine of "3E"
    // is that of 0.
    QTest::newRow("5 / a lone point") << "d:5" << "divide" << "t:." << inf << 0.0;
    QTest::newRow("root by a lone point is the 0th root") << "d:8" << "root" << "t:." << inf << 0.0;
    QTest::newRow("lone point + 2") << "t:." << "add" << "d:2" << 2.0 << 0.0;
    QTest::newRow("cos of 3E") << "t:3E" << "cosine" << "" << 1.0 << 0.0;
    QTest::newRow("5 + nothing") << "t:5" << "add" << "e" << 5.0 << 0.0;

    QTest::newRow("sqrt 2 is pow(2, 0.5)") << "d:2" << "squareRoot" << "" << std::pow(2.0, 0.5) << 0.0;
    QTest::newRow("sqrt -1") << "d:-1" << "squareRoot" << "" << notANumber << 0.0;
    QTest::newRow("1/x of 0") << "d:0" << "reciprocal" << "" << inf << 0.0;
    QTest::newRow("1/x of 4") << "t:4" << "reciprocal" << "" << 0.25 << 0.0;
    QTest::newRow("ln 0") << "d:0" << "naturalLog" << "" << -inf << 0.0;
    QTest::newRow("ln -1") << "d:-1" << "naturalLog" << "" << notANumber << 0.0;
    QTest::newRow("lg 0") << "d:0" << "decimalLog" << "" << -inf << 0.0;
    QTest::newRow("lg 1000") << "d:1000" << "decimalLog" << "" << 3.0 << 0.0;
    QTest::newRow("lg -1") << "d:-1" << "decimalLog" << "" << notANumber << 0.0;
    QTest::newRow("asin 2") << "d:2" << "arcSine" << "" << notANumber << 0.0;
    QTest::newRow("acos 2") << "d:2" << "arcCosine" << "" << notANumber << 0.0;
    QTest::newRow("atan 1") << "d:1" << "arcTangent" << "" << std::atan(1.0) << 0.0;
    // This double lies just below pi/2, so the tangent is huge but finite. Neighbouring doubles
    // near 1.6e16 are 2 apart; 1e3 allows for some 500 of those steps.
    QTest::newRow("tan of pi/2 is finite") << "d:1.5707963267948966" << "tangent" << "" << 1.633123935319537e16 << 1e3;
    QTest::newRow("sin 0") << "d:0" << "sine" << "" << 0.0 << 0.0;
    QTest::newRow("cos 0") << "d:0" << "cosine" << "" << 1.0 << 0.0;
    // The logarithm of the largest double is about 709.78, so 710 is the first whole number that
    // overflows.
    QTest::newRow("exp 710 overflows") << "d:710" << "exponential" << "" << inf << 0.0;
    QTest::newRow("exp 1") << "d:1" << "exponential" << "" << std::exp(1.0) << 0.0;
    QTest::newRow("square of 1e200 overflows") << "d:1e200" << "square" << "" << inf << 0.0;
    QTest::newRow("square of typed -3") << "t:-3" << "square" << "" << 9.0 << 0.0;
    QTest::newRow("negate 0 gives -0") << "d:0" << "negate" << "" << -0.0 << 0.0;
    QTest::newRow("negate 2.5") << "t:2.5" << "negate" << "" << -2.5 << 0.0;
}

void TestOperations::operations()
{
    QFETCH(QString, x);
    QFETCH(QString, fn);
    QFETCH(QString, y);
    QFETCH(double, expected);
    QFETCH(double, tolerance);

    CalcNumber left = number(x);
    if (BinOp::BinaryFn binary = binaryFn(fn)) {
        const CalcNumber right = number(y);
        const CalcNumber before = right;
        (left.*binary)(right);
        QCOMPARE(right.kind, before.kind); // the right operand is read, never changed
        QCOMPARE(right.text, before.text);
    } else {
        (left.*unaryFn(fn))();
    }
    QVERIFY2(sameValue(left.value, expected, tolerance),
             qPrintable(QStringLiteral("got %1, expected %2").arg(left.value, 0, 'g', 17).arg(expected, 0, 'g', 17)));
    // Checked for every row: a typed left operand turns into a computed one, even in "5 +
    // nothing", where its value stays 5.
    QCOMPARE(left.kind, int(CalcNumber::Double));
}

void TestOperations::resultOfTextThatDoesNotParseIsShown()
{
    // The text takes part as 0, and the result, not the text, is shown.
    CalcNumber point(QStringLiteral("."));
    point.add(CalcNumber(2.0));
    QCOMPARE(point.toString(DisplayPrecision), QStringLiteral("2"));

    // Nothing to compute with: the text stays as typed.
    CalcNumber exponent(QStringLiteral("3E"));
    exponent.add(CalcNumber());
    QCOMPARE(exponent.kind, int(CalcNumber::Text));
    QCOMPARE(exponent.toString(DisplayPrecision), QStringLiteral("3E"));
}

void TestOperations::emptyNumbers()
{
    // An empty left operand stays empty even when the right one holds a number; it is not taken as
    // 0, as text that does not parse is.
    CalcNumber empty;
    empty.sine();
    QCOMPARE(empty.kind, int(CalcNumber::Empty));
    empty.add(CalcNumber(1.0));
    QCOMPARE(empty.kind, int(CalcNumber::Empty));
    QVERIFY(empty.toString(DisplayPrecision).isEmpty());

    CalcNumber typed(QStringLiteral("7"));
    // An empty right operand leaves the value alone: the typed 7 becomes a computed 7, but no root
    // is drawn.
    typed.root(CalcNumber());
    QCOMPARE(typed.kind, int(CalcNumber::Double));
    QCOMPARE(typed.value, 7.0);
}

// The kind follows from the constructor used: no argument gives Equals, a function with an operand
// gives Binary, one without gives Unary, and the pointer of the other kind stays null.
void TestOperations::descriptors()
{
    const BinOp equals;
    QCOMPARE(equals.kind, int(BinOp::Equals));
    QVERIFY(equals.label.isNull() && equals.shortcut.isNull() && equals.toolTip.isNull());
    QVERIFY(!equals.binaryFn && !equals.unaryFn);

    const BinOp power(QStringLiteral("^"), &CalcNumber::power, QStringLiteral("p"), QStringLiteral("x power y"));
    QCOMPARE(power.kind, int(BinOp::Binary));
    QVERIFY(power.binaryFn == &CalcNumber::power);
    QVERIFY(!power.unaryFn);
    QCOMPARE(power.label, QStringLiteral("^"));
    QCOMPARE(power.shortcut, QStringLiteral("p"));
    QCOMPARE(power.toolTip, QStringLiteral("x power y"));

    const BinOp sign(QStringLiteral("\u00B1"), &CalcNumber::negate, QStringLiteral("n"), QString());
    const BinOp copy = sign;
    QCOMPARE(copy.kind, int(BinOp::Unary));
    QVERIFY(copy.unaryFn == &CalcNumber::negate);
    QVERIFY(!copy.binaryFn);
    QCOMPARE(copy.label, sign.label);
}

QTEST_APPLESS_MAIN(TestOperations)
#include "tst_operations.moc"
