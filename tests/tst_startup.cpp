// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "agentrun.h"
#include "testfiles.h"

#include <QtTest>

#include <memory>

// Starts the real program, offscreen, with a preloaded agent that plays the
// user, and checks what it reported, its exit code and what it stored.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    // Runs for every row and gives it a new folder, so none finds settings left by another.
    // Replacing home also deletes the folder of the row before.
    void init();
    void startsAndEnds_data();
    void startsAndEnds();
    void scientificViewComesBack();
    void settingsWrittenBySomeoneElse_data();
    void settingsWrittenBySomeoneElse();
    void theCopyThatEndsLastWins_data();
    void theCopyThatEndsLastWins();

private:
    using Run = TestSupport::AgentRun;
    // Runs one copy from start to end. The steps are parted by ";", each a name with an optional
    // argument after ":", as in "click:1 2;close".
    Run runProgram(const QString &steps) { return TestSupport::agentRun(home->path(), steps, this); }
    // One half of a run, for the test that needs two copies at once. finish() is the other half
    // and must get the same report name, which is relative to home.
    QProcess *startProgram(const QString &steps, const QString &report)
    {
        return TestSupport::startAgentRun(home->path(), steps, report, this);
    }
    Run finish(QProcess *program, const QString &report) { return TestSupport::finishAgentRun(program, home->path(), report); }
    QString configFile() const { return home->filePath(QStringLiteral("Korvane/KorvaneCalc.conf")); }
    QVariant stored(const QString &key) const;

    std::unique_ptr<QTemporaryDir> home;
};

void TestStartup::init()
{
    home = std::make_unique<QTemporaryDir>();
    QVERIFY(home->isValid());
}

// Opens the settings file by its path, since another process wrote it under its own home. The INI
// format gives plain values back as text, hence the comparisons with strings.
QVariant TestStartup::stored(const QString &key) const
{
    QSettings settings(configFile(), QSettings::IniFormat);
    return settings.value(key);
}

void TestStartup::startsAndEnds_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("val");

    QTest::newRow("closing the window") << "click:1 2;close" << "12";
    // After = the entry is empty, and an empty entry is stored as 0 although the result was 5.
    QTest::newRow("View > Exit") << "click:2 + 3 =;menu:E&xit" << "0";
}

void TestStartup::startsAndEnds()
{
    QFETCH(QString, steps);
    QFETCH(QString, val);

    const Run run = runProgram(steps);
    // The exit code means something only after a normal exit, so the status is checked first.
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 0);
    // A key that the agent did not report gives an empty string, so it fails here instead of
    // passing unseen.
    QCOMPARE(run.seen.value(QStringLiteral("title")), QStringLiteral("Korvane Calculator"));
    QCOMPARE(run.seen.value(QStringLiteral("organization")), QStringLiteral("Korvane"));
    QCOMPARE(run.seen.value(QStringLiteral("application")), QStringLiteral("KorvaneCalc"));
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    // Qt 6 has no Motif plug-in: the program brings its own Motif look.
    QCOMPARE(run.seen.value(QStringLiteral("styleClass")), QStringLiteral("MotifStyle"));
#else
    QCOMPARE(run.seen.value(QStringLiteral("styleClass")), QStringLiteral("QMotifStyle"));
#endif
    QCOMPARE(run.seen.value(QStringLiteral("appIcon")), QStringLiteral("shown"));
    QCOMPARE(run.seen.value(QStringLiteral("windowIcon")), QStringLiteral("shown"));
    QCOMPARE(run.seen.value(QStringLiteral("standardKeypad")), QStringLiteral("shown"));
    QCOMPARE(run.seen.value(QStringLiteral("scientificKeypad")), QStringLiteral("hidden"));
    QCOMPARE(stored(QStringLiteral("val")).toString(), val);
    QCOMPARE(stored(QStringLiteral("mode")).toString(), QStringLiteral("1"));
}

void TestStartup::scientificViewComesBack()
{
    Run run = runProgram(QStringLiteral("menu:&Scientific;close"));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(stored(QStringLiteral("mode")).toString(), QStringLiteral("2"));

    // No step touches the view in this run; the keypad seen comes from the mode that the first run
    // stored in the same home.
    run = runProgram(QStringLiteral("menu:E&xit"));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.seen.value(QStringLiteral("scientificKeypad")), QStringLiteral("shown"));
    QCOMPARE(run.seen.value(QStringLiteral("standardKeypad")), QStringLiteral("hidden"));
}

// writable is false where a folder or a file blocks the path of the settings file: the program
// must still start, take the clicks and end with 0, but there is nothing to read back.
void TestStartup::settingsWrittenBySomeoneElse_data()
{
    QTest::addColumn<QString>("prepare");
    QTest::addColumn<QString>("standardKeypad");
    QTest::addColumn<QString>("scientificKeypad");
    QTest::addColumn<bool>("writable");

    QTest::newRow("garbage bytes") << "garbage" << "shown" << "hidden" << true;
    QTest::newRow("val is garbage") << "val" << "hidden" << "shown" << true;
    QTest::newRow("mode is text") << "modetext" << "shown" << "shown" << true;
    QTest::newRow("a folder where the file should be") << "folder" << "shown" << "hidden" << false;
    QTest::newRow("a file where the folder should be") << "file" << "shown" << "hidden" << false;
}

void TestStartup::settingsWrittenBySomeoneElse()
{
    QFETCH(QString, prepare);
    QFETCH(QString, standardKeypad);
    QFETCH(QString, scientificKeypad);
    QFETCH(bool, writable);

    QDir(home->path()).mkpath(QStringLiteral("Korvane"));
    QFile file(configFile());
    if (prepare == QLatin1String("garbage")) {
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(TestSupport::randomBytes(4096, 7));
    } else if (prepare == QLatin1String("val")) {
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The space ends the escape \xff. write() with a plain char pointer stops at the first
        // zero byte, so the text must not hold one.
        file.write("[General]\nval=\x01\xff not a number\nmode=2\n");
    } else if (prepare == QLatin1String("modetext")) {
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\nmode=scientific\n");
    } else if (prepare == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(configFile()));
    } else {
        // rmdir() removes only an empty folder, so nothing may be put into it before this; a plain
        // file then takes its name.
        QDir(home->path()).rmdir(QStringLiteral("Korvane"));
        file.setFileName(home->filePath(QStringLiteral("Korvane")));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Flushes what was written before the program reads it; in the folder case the file was never
    // opened and this does nothing.
    file.close();

    const Run run = runProgram(QStringLiteral("click:4 2;close"));
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.seen.value(QStringLiteral("standardKeypad")), standardKeypad);
    QCOMPARE(run.seen.value(QStringLiteral("scientificKeypad")), scientificKeypad);
    if (writable) {
        QCOMPARE(stored(QStringLiteral("val")).toString(), QStringLiteral("42"));
        QVERIFY(!stored(QStringLiteral("mode")).toString().isEmpty());
    }
}

void TestStartup::theCopyThatEndsLastWins_data()
{
    QTest::addColumn<bool>("scientificEndsLast");
    QTest::newRow("the scientific copy ends last") << true;
    QTest::newRow("the standard copy ends last") << false;
}

// Both copies share one home, and each waits for its own go file before it closes, so the test
// decides the order in which they end.
void TestStartup::theCopyThatEndsLastWins()
{
    QFETCH(bool, scientificEndsLast);
    const QString goA = home->filePath(QStringLiteral("go-a"));
    const QString goB = home->filePath(QStringLiteral("go-b"));
    QProcess *a = startProgram(QStringLiteral("click:1;menu:&Scientific;waitfile:%1;close").arg(goA), QStringLiteral("a.txt"));
    QProcess *b = startProgram(QStringLiteral("click:2;waitfile:%1;close").arg(goB), QStringLiteral("b.txt"));
    // Both reports must be there before either copy is let go, or a late copy could start from
    // what the other had already stored.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(home->filePath(QStringLiteral("a.txt")))
                                 && QFile::exists(home->filePath(QStringLiteral("b.txt"))), 60000);

    // Opening creates the empty go file; the temporary QFile closes it at once.
    QFile(scientificEndsLast ? goB : goA).open(QIODevice::WriteOnly);
    // The first copy must have ended before the other go file is made. With scientificEndsLast,
    // the standard copy leaves mode 1 and val 2, and the scientific one then overwrites them with
    // 2 and 1.
    const Run first = finish(scientificEndsLast ? b : a, scientificEndsLast ? QStringLiteral("b.txt") : QStringLiteral("a.txt"));
    QFile(scientificEndsLast ? goA : goB).open(QIODevice::WriteOnly);
    const Run last = finish(scientificEndsLast ? a : b, scientificEndsLast ? QStringLiteral("a.txt") : QStringLiteral("b.txt"));
    QCOMPARE(first.exitCode, 0);
    QCOMPARE(last.exitCode, 0);
    QCOMPARE(stored(QStringLiteral("mode")).toInt(), scientificEndsLast ? 2 : 1);
    QCOMPARE(stored(QStringLiteral("val")).toInt(), scientificEndsLast ? 1 : 2);
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
