// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calcnumber.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {
constexpr double inf = std::numeric_limits<double>::infinity();
}

class TestCalcNumber : public QObject
{
    Q_OBJECT

private slots:
    void doubleToString_data();
    void doubleToString();
    void emptyAndTextToString();
    void makeDouble_data();
    void makeDouble();
    void makeDoubleLeavesDoubleAlone();
    void entryKeysByKind();
};

void TestCalcNumber::doubleToString_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("table");

    QTest::newRow("0.1 + 0.2 fits 21 characters") << 0.1 + 0.2 << "0.3000000000000000444" << "0.3";
    QTest::newRow("-1/3 is shortened once") << -1.0 / 3 << "-0.333333333333333315" << "-0.33333333";
    QTest::newRow("0.00001 drops its noise") << 0.00001 << "1E-05" << "1E-05";
    QTest::newRow("1234567890") << 1234567890.0 << "1234567890" << "1.23457E+09";
    QTest::newRow("2/3") << 2.0 / 3 << "0.6666666666666666297" << "0.666666667";
    QTest::newRow("-2/3") << -2.0 / 3 << "-0.66666666666666663" << "-0.66666667";
    QTest::newRow("whole number") << 5.0 << "5" << "5";
    QTest::newRow("negative") << -42.5 << "-42.5" << "-42.5";
    QTest::newRow("tiny") << 1e-300 << "1E-300" << "1E-300";
    QTest::newRow("smallest subnormal") << 5e-324 << "4.94065645841247E-324" << "4.9407E-324";
    QTest::newRow("largest double") << std::numeric_limits<double>::max() << "1.79769313486232E+308" << "1.7977E+308";
    QTest::newRow("huge negative") << -1e300 << "-1E+300" << "-1E+300";
    QTest::newRow("19 digits without exponent") << 1234567890123456789.0 << "1234567890123456768" << "1.23457E+18";
    QTest::newRow("plus infinity") << inf << "INF" << "INF";
    QTest::newRow("minus infinity") << -inf << "-INF" << "-INF";
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << "NAN" << "NAN";
    QTest::newRow("minus zero") << -0.0 << "0" << "0";
}

void TestCalcNumber::doubleToString()
{
    QFETCH(double, value);
    QFETCH(QString, display);
    QFETCH(QString, table);
    const CalcNumber n(value);
    QCOMPARE(n.toString(DisplayPrecision), display);
    QCOMPARE(n.toString(TablePrecision), table);
}

void TestCalcNumber::emptyAndTextToString()
{
    const CalcNumber empty;
    QVERIFY(empty.toString(DisplayPrecision).isNull());
    QVERIFY(empty.toString(TablePrecision).isNull());

    for (const QString &typed : {QStringLiteral("000.5E-"), QStringLiteral("."), QStringLiteral("12345678901234567890123")}) {
        const CalcNumber text(typed);
        QCOMPARE(text.toString(DisplayPrecision), typed);
        QCOMPARE(text.toString(TablePrecision), typed);
    }
}

void TestCalcNumber::makeDouble_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("value");

    QTest::newRow("exponent") << "1.5E-3" << int(CalcNumber::Double) << 0.0015;
    QTest::newRow("leading zeros") << "007" << int(CalcNumber::Double) << 7.0;
    QTest::newRow("leading point") << ".5" << int(CalcNumber::Double) << 0.5;
    QTest::newRow("trailing point") << "5." << int(CalcNumber::Double) << 5.0;
    QTest::newRow("negative exponent") << "-2E-3" << int(CalcNumber::Double) << -0.002;
    QTest::newRow("lone point") << "." << int(CalcNumber::Text) << 0.0;
    QTest::newRow("ends in E") << "2E" << int(CalcNumber::Text) << 0.0;
    QTest::newRow("ends in minus") << "2E-" << int(CalcNumber::Text) << 0.0;
    QTest::newRow("exponent only") << "E5" << int(CalcNumber::Text) << 0.0;
    QTest::newRow("fresh entry") << "" << int(CalcNumber::Text) << 0.0;
    QTest::newRow("lone minus") << "-" << int(CalcNumber::Text) << 0.0;
    QTest::newRow("beyond the double range") << "1E999" << int(CalcNumber::Text) << inf;
}

void TestCalcNumber::makeDouble()
{
    QFETCH(QString, typed);
    QFETCH(int, kind);
    QFETCH(double, value);
    CalcNumber n(typed);
    n.makeDouble();
    QCOMPARE(n.kind, kind);
    QCOMPARE(n.value, value);
    QCOMPARE(n.text, typed);
    if (kind == CalcNumber::Text)
        QCOMPARE(n.toString(DisplayPrecision), typed);
}

void TestCalcNumber::makeDoubleLeavesDoubleAlone()
{
    CalcNumber n(QStringLiteral("3.10"));
    n.makeDouble();
    n.value = 8.0; // a later result; the typed text is stale now
    n.makeDouble();
    QCOMPARE(n.kind, int(CalcNumber::Double));
    QCOMPARE(n.value, 8.0);
    QCOMPARE(n.text, QStringLiteral("3.10"));
    QCOMPARE(n.toString(DisplayPrecision), QStringLiteral("8"));
}

void TestCalcNumber::entryKeysByKind()
{
    CalcNumber empty;
    empty.applyKey(5);
    QCOMPARE(empty.kind, int(CalcNumber::Empty));
    QVERIFY(empty.text.isNull());

    // Typing over a computed number starts a new entry with that key alone.
    CalcNumber computed(2.5);
    computed.applyKey(7);
    QCOMPARE(computed.kind, int(CalcNumber::Text));
    QCOMPARE(computed.text, QStringLiteral("7"));
    QCOMPARE(computed.value, 2.5);

    CalcNumber converted(QStringLiteral("12"));
    converted.makeDouble();
    converted.applyKey(KeyPoint);
    QCOMPARE(converted.text, QStringLiteral("."));

    CalcNumber sign(QStringLiteral(""));
    sign.applyKey(KeySign);
    QCOMPARE(sign.text, QStringLiteral("-"));
    sign.applyKey(KeySign);
    QCOMPARE(sign.text, QString(""));
}

QTEST_APPLESS_MAIN(TestCalcNumber)
#include "tst_calcnumber.moc"
