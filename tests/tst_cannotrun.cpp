// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

// A test that cannot run for want of something this system lacks is
// skipped where a developer runs it and fails under CI=true: the Qt tests
// through KORVANE_CANNOT_RUN, the scripts and the tests that CMake could not
// set up through support/cannot_run.sh.
#include "cannotrun.h"

#include <QProcess>
#include <QtTest>

namespace {

const char reason[] = "frobnicate is missing (apt-get install frobnicate)";

} // namespace

class TestCannotRun : public QObject
{
    Q_OBJECT

private slots:
    void outcome_data();
    void outcome();
    // Run by outcome() alone, in a process of its own.
    void aTestThatCannotRun();
};

void TestCannotRun::outcome_data()
{
    QTest::addColumn<bool>("script");
    QTest::addColumn<QString>("ci"); // CI's value; empty for none
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");

    const QString why = QLatin1String(reason);
    const QString qtTest = QStringLiteral("TestCannotRun::aTestThatCannotRun() ");
    QTest::newRow("a Qt test elsewhere is skipped") << false << "" << 0 << "SKIP   : " + qtTest + why;
    QTest::newRow("a Qt test under CI=false is skipped") << false << "false" << 0 << "SKIP   : " + qtTest + why;
    QTest::newRow("a Qt test under CI=true fails")
        << false << "true" << 1 << "FAIL!  : " + qtTest + "cannot run under CI=true: " + why;
    QTest::newRow("a script elsewhere is skipped") << true << "" << 77 << "SKIP: " + why;
    QTest::newRow("a script under CI=false is skipped") << true << "false" << 77 << "SKIP: " + why;
    QTest::newRow("a script under CI=true fails") << true << "true" << 1 << "FAIL: cannot run under CI=true: " + why;
}

void TestCannotRun::outcome()
{
    QFETCH(bool, script);
    QFETCH(QString, ci);
    QFETCH(int, exitCode);
    QFETCH(QString, said);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("CI"));
    if (!ci.isEmpty())
        environment.insert(QStringLiteral("CI"), ci);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (script)
        process.start(QStringLiteral(KORVANE_CANNOT_RUN_SCRIPT), {QLatin1String(reason)});
    else
        process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("aTestThatCannotRun")});
    QVERIFY2(process.waitForFinished(60000), qPrintable(process.errorString()));
    const QString output = QString::fromLocal8Bit(process.readAll());
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(process.exitCode() == exitCode, qPrintable(output));
    QVERIFY2(output.contains(said), qPrintable(output));
}

void TestCannotRun::aTestThatCannotRun()
{
    KORVANE_CANNOT_RUN(reason);
}

QTEST_GUILESS_MAIN(TestCannotRun)
#include "tst_cannotrun.moc"
