// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The tape kept between runs of the real program, started offscreen with
// the preloaded agent that plays the user (tests/agent/agent.cpp): through
// a restart, with an operation pending, killed in the middle of a burst of
// clicks, two copies at once (one keeps the tape, the other is told), a
// lock left behind, a damaged file, the choice switched off, the signals
// that end it in order, and a disk that is full as the run ends.
#include "agentrun.h"
#include "cannotrun.h"
#include "privatemounts.h"
#include "tapefile.h"
#include "tapetext.h"
#include "testfiles.h"

#include <QtTest>

#include <memory>

#ifdef Q_OS_UNIX
#include <csignal>

#include <signal.h>
#endif

namespace {

// The rows that clicking "<m> *" over and over leaves, m typed as text:
// row i holds v(i), "*", m, with v(0) = m and v(i + 1) = v(i) * m, and the
// last row waits for its operand.
QString burstProblem(const QVector<KeptRow> &rows, const QString &typed, int passes)
{
    if (rows.size() != passes)
        return QStringLiteral("%1 rows for %2 passes").arg(rows.size()).arg(passes);
    const double m = typed.toDouble();
    double v = m;
    for (int i = 0; i < rows.size(); ++i) {
        const KeptRow &row = rows.at(i);
        const bool last = i + 1 == rows.size();
        if (row.cells[0].kind != KeptCell::Number || fullPrecisionText(row.cells[0].value) != fullPrecisionText(v))
            return QStringLiteral("row %1 does not hold %2").arg(i).arg(fullPrecisionText(v));
        if (row.cells[1].kind != KeptCell::Operation || row.cells[1].text != QLatin1String("*"))
            return QStringLiteral("row %1 has no *").arg(i);
        if (last ? row.cells[2].kind != KeptCell::None
                 : row.cells[2].kind != KeptCell::Number || row.cells[2].value != m)
            return QStringLiteral("row %1 has the wrong operand").arg(i);
        v = v * m;
    }
    return QString();
}

qint64 monotonicMs()
{
    QElapsedTimer clock;
    clock.start();
    return clock.msecsSinceReference();
}

// "<pass> <monotonic ms>" lines, as the agent's burst step writes them.
QVector<QPair<int, qint64>> burstLog(const QString &path)
{
    QVector<QPair<int, qint64>> passes;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return passes;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 2)
            passes.append({fields.at(0).toInt(), fields.at(1).toLongLong()});
    }
    return passes;
}

} // namespace

class TestKeepTape : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void keptThroughARestart_data();
    void keptThroughARestart();
    void pendingOperationThroughARestart();
    void clearAllUndoneThroughARestart();
    void killedInTheMiddleOfABurst();
    void twoCopiesAtOnce_data();
    void twoCopiesAtOnce();
    void switchedOffWhileAnotherCopyRuns();
    void aLockLeftBehind_data();
    void aLockLeftBehind();
    void aDamagedFileAtStart();
    void switchedOffThroughARestart();
    void signalsEndInOrder_data();
    void signalsEndInOrder();
    void aSignalIgnoredAtStartStaysIgnored();
    void aFullDiskAtTheEnd_data();
    void aFullDiskAtTheEnd();
    void aSignalOnAFullDisk();

private:
    using Run = TestSupport::AgentRun;
    QProcess *startProgram(const QString &steps, const QString &report, bool readErrors = false)
    {
        return TestSupport::startAgentRun(home->path(), steps, report, this, readErrors);
    }
    Run finish(QProcess *program, const QString &report) { return TestSupport::finishAgentRun(program, home->path(), report); }
    Run runProgram(const QString &steps) { return TestSupport::agentRun(home->path(), steps, this); }
    QString tapeFile() const { return home->filePath(QStringLiteral("data/Korvane/KorvaneCalc/tape.txt")); }
    QStringList dataListing() const
    {
        const QDir folder = QFileInfo(tapeFile()).absoluteDir();
        return folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    KeptTapeReading readTape() const;
    void storeChoice(bool keep);
#ifdef Q_OS_LINUX
    QString filler() const { return home->filePath(QStringLiteral("data/Korvane/KorvaneCalc/filler")); }
    std::unique_ptr<TestSupport::RefusingFolder> roomAtTheStart(const QByteArray &kept);
    void fillUp();
#endif
    bool reported(const QString &report, const QString &line) const;

    std::unique_ptr<QTemporaryDir> home;
};

void TestKeepTape::init()
{
    home = std::make_unique<QTemporaryDir>();
    QVERIFY(home->isValid());
}

// A copy still running after a failed check (waiting for a box that never
// came) is stopped, so that it neither holds the next row's lock nor
// outlives the test.
void TestKeepTape::cleanup()
{
    qDeleteAll(findChildren<QProcess *>());
}

KeptTapeReading TestKeepTape::readTape() const
{
    QFile file(tapeFile());
    if (!file.open(QIODevice::ReadOnly)) {
        KeptTapeReading none;
        none.status = -1;
        return none;
    }
    return readKeptTape(file.readAll());
}

void TestKeepTape::storeChoice(bool keep)
{
    QSettings settings(home->filePath(QStringLiteral("Korvane/KorvaneCalc.conf")), QSettings::IniFormat);
    settings.setValue(QStringLiteral("keepTape"), keep);
}

void TestKeepTape::keptThroughARestart_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("View > Exit") << "menu:E&xit";
    QTest::newRow("closing the window") << "close";
}

void TestKeepTape::keptThroughARestart()
{
    QFETCH(QString, end);
    // Numbers that need 17 digits, the edges of double, a signed zero, the
    // infinities, NaN, a typed text that never converted, non-ASCII
    // operations, and more rows than the table shows.
    // The agent's captions are ASCII, non-ASCII characters written as a
    // backslash, u and four hex digits.
    const QString keys = QStringLiteral(
        "0 . 1 + 0 . 2 = * 3 = 1 / 0 = \\u00B1 . x\\u00B2 0 = \\u00B1 1/x 5 E \\u00B1 3 2 4 = "
        "1 . 7 9 7 6 9 3 1 3 4 8 6 2 3 1 5 7 E 3 0 8 = 0 / 0 = 2 ^ 6 0 = 2 \\u221A sin 1 / 3 =");
    Run run = runProgram(QStringLiteral("tape:Keep Tape Between Runs;menu:&Scientific;click:%1;"
                                        "burst:30:7 / 3 +;click:=;dump:before;%2")
                             .arg(keys, end));
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 0);
    const QString before = run.seen.value(QStringLiteral("before.tape"));
    QVERIFY(before.contains(QLatin1String("\n0.30000000000000004\t*\t3\n")));
    QVERIFY(before.contains(QLatin1String("\n-0\t1/x\n")));
    QVERIFY(before.contains(QLatin1String("\n5e-324\n1.7976931348623157e+308\n0\t/\t0\nnan\n")));
    QVERIFY(before.contains(QStringLiteral("\n.\tx\u00B2\n")));
    QVERIFY(before.contains(QStringLiteral("\n2\t\u221A\n1.4142135623730951\tsin\n")));
    QVERIFY(before.count(QLatin1Char('\n')) > 60);
    const QString beforeTable = run.seen.value(QStringLiteral("before.table"));
    const QString beforeDisplay = run.seen.value(QStringLiteral("before.display"));

    run = runProgram(QStringLiteral("dump:after;menu:E&xit"));
    QCOMPARE(run.exitCode, 0);
    // Every cell, every double in full precision.
    QCOMPARE(run.seen.value(QStringLiteral("after.tape")), before);
    QCOMPARE(run.seen.value(QStringLiteral("after.table")), beforeTable);
    QCOMPARE(run.seen.value(QStringLiteral("after.display")), beforeDisplay);
    QCOMPARE(run.seen.value(QStringLiteral("after.newestRowShown")), QStringLiteral("yes"));
    QVERIFY(!run.seen.contains(QStringLiteral("shownBox")));

    // The file holds the same doubles; only the kept tape is in its folder.
    const KeptTapeReading reading = readTape();
    QCOMPARE(reading.status, int(KeptTapeReading::Read));
    QVector<TapeRow> rows;
    for (const KeptRow &row : reading.rows) {
        const auto text = [](const KeptCell &cell) {
            return cell.kind == KeptCell::Number ? fullPrecisionText(cell.value) : cell.text;
        };
        rows.append(TapeRow{text(row.cells[0]), text(row.cells[1]), text(row.cells[2])});
    }
    QCOMPARE(tapeText(rows), before);
    QCOMPARE(dataListing(), QStringList{QStringLiteral("tape.txt")});
    QSettings settings(home->filePath(QStringLiteral("Korvane/KorvaneCalc.conf")), QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("keepTape")).toString(), QStringLiteral("true"));
    QCOMPARE(settings.value(QStringLiteral("mode")).toString(), QStringLiteral("2"));
}

void TestKeepTape::pendingOperationThroughARestart()
{
    Run run = runProgram(QStringLiteral("tape:Keep Tape Between Runs;click:2 + 3 = *;close"));
    QCOMPARE(run.exitCode, 0);

    run = runProgram(QStringLiteral("dump:after;click:4 =;dump:then;menu:E&xit"));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.seen.value(QStringLiteral("after.table")), QStringLiteral("2, +, 3; 5, *"));
    QCOMPARE(run.seen.value(QStringLiteral("after.display")), QStringLiteral("5"));
    QCOMPARE(run.seen.value(QStringLiteral("then.table")), QStringLiteral("2, +, 3; 5, *, 4; 20"));
    QCOMPARE(run.seen.value(QStringLiteral("then.display")), QStringLiteral("20"));

    // Nothing pending after "=": a unary operation acts on the result.
    run = runProgram(QStringLiteral("dump:again;menu:&Scientific;click:\\u00B1;dump:negated;menu:E&xit"));
    QCOMPARE(run.seen.value(QStringLiteral("again.table")), QStringLiteral("2, +, 3; 5, *, 4; 20"));
    QCOMPARE(run.seen.value(QStringLiteral("negated.table")), QStringLiteral("2, +, 3; 5, *, 4; 20, \u00B1; -20"));
}

// A Clear All undone is in the file again, and the next start shows the
// tape, where its numbers can be corrected as before.
void TestKeepTape::clearAllUndoneThroughARestart()
{
    Run run = runProgram(QStringLiteral("tape:Keep Tape Between Runs;click:2 + 3 = CA;tape:Undo;close"));
    QCOMPARE(run.exitCode, 0);
    QVERIFY(!run.seen.contains(QStringLiteral("unplayed")));
    run = runProgram(QStringLiteral("dump:after;click:* 4 =;dump:then;menu:E&xit"));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.seen.value(QStringLiteral("after.table")), QStringLiteral("2, +, 3; 5"));
    QCOMPARE(run.seen.value(QStringLiteral("after.display")), QStringLiteral("5"));
    QCOMPARE(run.seen.value(QStringLiteral("then.table")), QStringLiteral("2, +, 3; 5, *, 4; 20"));
    const KeptTapeReading reading = readTape();
    QCOMPARE(reading.status, int(KeptTapeReading::Read));
    QCOMPARE(reading.version, 2);
    QCOMPARE(reading.rows.at(1).cells[0].origin, CellOrigin::result());
}

// Killed while clicking fast: at most the last second is missing from the
// kept tape, which is whole, and the next start shows it.
void TestKeepTape::killedInTheMiddleOfABurst()
{
    storeChoice(true);
    const QString report = QStringLiteral("seen.txt");
    QProcess *program = startProgram(QStringLiteral("burst:0:1 . 1 *"), report);
    const QString log = home->filePath(report + QStringLiteral(".burst"));
    // Two seconds of clicking, so that several writes have happened.
    const auto clickedForTwoSeconds = [&log] {
        const QVector<QPair<int, qint64>> passes = burstLog(log);
        return passes.size() > 10 && passes.constLast().second - passes.constFirst().second >= 2000;
    };
    QTRY_VERIFY_WITH_TIMEOUT(clickedForTwoSeconds(), 60000);
    const qint64 killedAt = monotonicMs();
    program->kill();
    QVERIFY(program->waitForFinished());
    QCOMPARE(program->exitStatus(), QProcess::CrashExit);
    delete program;

    const QVector<QPair<int, qint64>> passes = burstLog(log);
    int doneASecondBefore = 0;
    for (const auto &pass : passes) {
        if (pass.second <= killedAt - 1000)
            doneASecondBefore = pass.first;
    }
    const KeptTapeReading reading = readTape();
    QCOMPARE(reading.status, int(KeptTapeReading::Read));
    const int kept = reading.rows.size();
    QVERIFY2(kept >= doneASecondBefore,
             qPrintable(QStringLiteral("%1 passes kept, %2 were done a second before the kill")
                            .arg(kept)
                            .arg(doneASecondBefore)));
    QVERIFY(kept <= passes.constLast().first);
    qInfo("%d passes clicked, %d kept, %d of them done a second before the kill", passes.constLast().first, kept,
          doneASecondBefore);
    const QString problem = burstProblem(reading.rows, QStringLiteral("1.1"), kept);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    Run run = runProgram(QStringLiteral("dump:after;menu:E&xit"));
    QCOMPARE(run.exitCode, 0);
    QVERIFY(!run.seen.contains(QStringLiteral("shownBox")));
    QCOMPARE(run.seen.value(QStringLiteral("after.table")).count(QLatin1Char(';')), kept - 1);
    QCOMPARE(run.seen.value(QStringLiteral("after.newestRowShown")), QStringLiteral("yes"));
    const QStringList listing = dataListing();
    QVERIFY2(listing.contains(QStringLiteral("tape.txt")), qPrintable(listing.join(QLatin1Char(' '))));
    for (const QString &name : listing)
        QVERIFY2(!name.contains(QLatin1String("unreadable")), qPrintable(name));
}

void TestKeepTape::twoCopiesAtOnce_data()
{
    QTest::addColumn<bool>("keeperQuitsFirst");
    QTest::newRow("the keeping copy quits first") << true;
    QTest::newRow("the other copy quits first") << false;
}

// A second copy started while the first keeps the tape: both click at
// once, and quit in either order. The first keeps its tape; the second says
// so once, keeps nothing, cannot switch the choice (not even once the first
// has quit), and never writes: every read of the file finds the first
// copy's tape whole, and so does the next start.
void TestKeepTape::twoCopiesAtOnce()
{
    QFETCH(bool, keeperQuitsFirst);
    storeChoice(true);
    const QString go = home->filePath(QStringLiteral("go"));
    const QString goA = home->filePath(QStringLiteral("go-a"));
    const QString goB = home->filePath(QStringLiteral("go-b"));
    const QString item = QStringLiteral("Keep Tape Between Runs");
    const int passes = 300;
    QProcess *a = startProgram(QStringLiteral("waitfile:%1;burst:%2:1 . 1 *;waitfile:%3;click:2 +;"
                                              "tapeitem:item:%4;close")
                                   .arg(go)
                                   .arg(passes)
                                   .arg(goA, item),
                               QStringLiteral("a.txt"));
    // The first holds the lock once its window is up.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(home->filePath(QStringLiteral("a.txt"))), 60000);
    QProcess *b = startProgram(QStringLiteral("box;tapeitem:told:%4;waitfile:%1;burst:%2:1 . 3 *;waitfile:%3;"
                                              "click:4 +;tapeitem:item:%4;tape:%4;close")
                                   .arg(go)
                                   .arg(passes)
                                   .arg(goB, item),
                               QStringLiteral("b.txt"));
    const auto told = [this] {
        QFile report(home->filePath(QStringLiteral("b.txt")));
        return report.open(QIODevice::ReadOnly) && report.readAll().contains("\ntold=");
    };
    QTRY_VERIFY_WITH_TIMEOUT(told(), 60000);
    QFile(go).open(QIODevice::WriteOnly);

    int reads = 0;
    QStringList problems;
    const auto check = [&] {
        const KeptTapeReading reading = readTape();
        if (reading.status == -1)
            return; // not written yet
        ++reads;
        if (reading.status != KeptTapeReading::Read)
            problems << QStringLiteral("a read found a damaged file (%1)").arg(reading.status);
        else if (!burstProblem(reading.rows, QStringLiteral("1.1"), reading.rows.size()).isEmpty())
            problems << QStringLiteral("a read found a tape that is not the first copy's");
    };
    QTRY_VERIFY_WITH_TIMEOUT((check(), burstLog(home->filePath(QStringLiteral("a.txt.burst"))).size() == passes
                              && burstLog(home->filePath(QStringLiteral("b.txt.burst"))).size() == passes),
                             120000);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    QVERIFY(reads > 0);

    const qint64 keeperPid = a->processId();
    Run first, second;
    if (keeperQuitsFirst) {
        QFile(goA).open(QIODevice::WriteOnly);
        first = finish(a, QStringLiteral("a.txt"));
        QFile(goB).open(QIODevice::WriteOnly);
        second = finish(b, QStringLiteral("b.txt"));
    } else {
        QFile(goB).open(QIODevice::WriteOnly);
        second = finish(b, QStringLiteral("b.txt"));
        QFile(goA).open(QIODevice::WriteOnly);
        first = finish(a, QStringLiteral("a.txt"));
    }
    QCOMPARE(first.exitCode, 0);
    QCOMPARE(second.exitCode, 0);
    QVERIFY(first.boxes.isEmpty());
    QCOMPARE(first.seen.value(QStringLiteral("item")), QStringLiteral("checked enabled"));
    // Told once, why, and by which copy.
    QCOMPARE(second.boxes, QStringList{QStringLiteral("Another copy of the calculator is keeping the tape, so this "
                                                      "copy does not keep its tape between runs.")});
    const QString box = second.seen.value(QStringLiteral("box"));
    QVERIFY2(box.contains(QStringLiteral("The kept tape, %1, stays as that copy writes it.").arg(tapeFile())),
             qPrintable(box));
    QVERIFY2(box.contains(QStringLiteral("The copy keeping it is process %1 on ").arg(keeperPid)), qPrintable(box));
    QCOMPARE(second.seen.value(QStringLiteral("told")), QStringLiteral("unchecked disabled"));
    QCOMPARE(second.seen.value(QStringLiteral("item")), QStringLiteral("unchecked disabled"));
    QCOMPARE(second.seen.value(QStringLiteral("before.tape"), QStringLiteral("(not dumped)")),
             QStringLiteral("(not dumped)"));

    // The first copy's whole tape: its passes, then 2 as the operand and + pending.
    const KeptTapeReading reading = readTape();
    QCOMPARE(reading.status, int(KeptTapeReading::Read));
    QCOMPARE(reading.rows.size(), passes + 1);
    QVector<KeptRow> burst = reading.rows.mid(0, passes);
    burst.last().cells[2] = KeptCell();
    const QString problem = burstProblem(burst, QStringLiteral("1.1"), passes);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(reading.rows.at(passes - 1).cells[2].value, 2.0);
    QCOMPARE(reading.rows.constLast().cells[0].value, reading.rows.at(passes - 1).cells[0].value * 2);
    QCOMPARE(reading.rows.constLast().cells[1].text, QStringLiteral("+"));
    QCOMPARE(dataListing(), QStringList{QStringLiteral("tape.txt")});

    const Run next = runProgram(QStringLiteral("dump:next;tapeitem:item:%1;menu:E&xit").arg(item));
    QCOMPARE(next.exitCode, 0);
    QVERIFY(next.boxes.isEmpty());
    QCOMPARE(next.seen.value(QStringLiteral("next.table")).count(QLatin1Char(';')), passes);
    QCOMPARE(next.seen.value(QStringLiteral("item")), QStringLiteral("checked enabled"));
}

// The first copy switches the choice off while a second, told at its
// start, runs: the first deletes its file and keeps nothing more; the
// second sees the choice off as its menu opens, may then keep its own tape,
// and the first, quitting later, writes nothing over it.
void TestKeepTape::switchedOffWhileAnotherCopyRuns()
{
    storeChoice(true);
    const QString off = home->filePath(QStringLiteral("off"));
    const QString looked = home->filePath(QStringLiteral("looked"));
    const QString quitA = home->filePath(QStringLiteral("quit-a"));
    const QString quitB = home->filePath(QStringLiteral("quit-b"));
    const QString item = QStringLiteral("Keep Tape Between Runs");
    QProcess *a = startProgram(
        QStringLiteral("click:2 + 3 =;waitfile:%1;tape:%3;tapeitem:off:%3;waitfile:%2;click:* 6 =;close")
            .arg(off, quitA, item),
        QStringLiteral("a.txt"));
    QTRY_VERIFY_WITH_TIMEOUT(readTape().rows.size() == 2, 60000);
    QProcess *b = startProgram(QStringLiteral("box;tapeitem:told:%3;waitfile:%1;tapeitem:seen:%3;tape:%3;"
                                              "click:7 + 1 =;waitfile:%2;close")
                                   .arg(looked, quitB, item),
                               QStringLiteral("b.txt"));
    const auto told = [this] {
        QFile report(home->filePath(QStringLiteral("b.txt")));
        return report.open(QIODevice::ReadOnly) && report.readAll().contains("\ntold=");
    };
    QTRY_VERIFY_WITH_TIMEOUT(told(), 60000);
    QCOMPARE(readTape().rows.size(), 2);

    QFile(off).open(QIODevice::WriteOnly);
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(tapeFile()), 60000);
    QSettings settings(home->filePath(QStringLiteral("Korvane/KorvaneCalc.conf")), QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("keepTape")).toString(), QStringLiteral("false"));

    // The second copy's tape, kept.
    QFile(looked).open(QIODevice::WriteOnly);
    QTRY_VERIFY_WITH_TIMEOUT(readTape().rows.size() == 2 && readTape().rows.at(0).cells[0].value == 7, 60000);

    QFile(quitA).open(QIODevice::WriteOnly);
    const Run first = finish(a, QStringLiteral("a.txt"));
    QCOMPARE(first.exitCode, 0);
    QCOMPARE(first.seen.value(QStringLiteral("off")), QStringLiteral("unchecked enabled"));
    QFile(quitB).open(QIODevice::WriteOnly);
    const Run second = finish(b, QStringLiteral("b.txt"));
    QCOMPARE(second.exitCode, 0);
    QCOMPARE(second.boxes.size(), 1);
    QCOMPARE(second.seen.value(QStringLiteral("told")), QStringLiteral("unchecked disabled"));
    QCOMPARE(second.seen.value(QStringLiteral("seen")), QStringLiteral("unchecked enabled"));
    settings.sync();
    QCOMPARE(settings.value(QStringLiteral("keepTape")).toString(), QStringLiteral("true"));
    QCOMPARE(dataListing(), QStringList{QStringLiteral("tape.txt")});

    const Run next = runProgram(QStringLiteral("dump:next;menu:E&xit"));
    QVERIFY(next.boxes.isEmpty());
    QCOMPARE(next.seen.value(QStringLiteral("next.table")), QStringLiteral("7, +, 1; 8"));
}

void TestKeepTape::aLockLeftBehind_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<bool>("heldByAnother");
    QTest::newRow("by a copy that was killed") << "killed" << false;
    QTest::newRow("naming a process that is another program") << "other program" << false;
    QTest::newRow("by a copy on another host") << "other host" << true;
}

// A lock whose copy is gone is taken over, and its tape restored; the lock
// of a copy on another host, which no one here can tell gone, holds.
void TestKeepTape::aLockLeftBehind()
{
    QFETCH(QString, left);
    QFETCH(bool, heldByAnother);
    storeChoice(true);
    const QString lock = home->filePath(QStringLiteral("data/Korvane/KorvaneCalc/tape.lock"));
    // As a copy writes it, or a file of the version before, which reads too.
    const QByteArray kept = left == QLatin1String("killed") ? "KorvaneCalc tape 2\nn:2\to:+\tn:3\nr:5\nend 2\n"
                                                           : "KorvaneCalc tape 1\nn:2\to:+\tn:3\nn:5\nend 2\n";
    if (left == QLatin1String("killed")) {
        const QString report = QStringLiteral("killed.txt");
        QProcess *program = startProgram(QStringLiteral("click:2 + 3 =;waitfile:never"), report);
        QTRY_VERIFY_WITH_TIMEOUT(readTape().rows.size() == 2, 60000);
        program->kill();
        QVERIFY(program->waitForFinished());
        delete program;
    } else {
        TestSupport::writeFile(tapeFile(), kept);
        // As QLockFile writes it: the process, the program, the host.
        const QByteArray pid = QByteArray::number(left == QLatin1String("other host") ? 4242 : QCoreApplication::applicationPid());
        TestSupport::writeFile(lock, pid + "\nKorvaneCalc\n" + (left == QLatin1String("other host")
                                                                     ? QByteArray("elsewhere.invalid")
                                                                     : QSysInfo::machineHostName().toUtf8())
                                         + '\n');
    }
    QVERIFY(QFile::exists(lock));
    QCOMPARE(TestSupport::fileContents(tapeFile()), kept);

    // Held, the item cannot be switched on: the user's try does nothing.
    const Run run = runProgram(heldByAnother ? QStringLiteral("box;dump:start;tapeitem:item:Keep Tape Between Runs;"
                                                              "tape:Keep Tape Between Runs;click:* 4 =;close")
                                             : QStringLiteral("dump:start;tapeitem:item:Keep Tape Between Runs;"
                                                              "click:* 4 =;close"));
    QCOMPARE(run.exitCode, 0);
    if (heldByAnother) {
        QCOMPARE(run.boxes.size(), 1);
        QVERIFY2(run.seen.value(QStringLiteral("shownBox")).startsWith(QLatin1String("Another copy")),
                 qPrintable(run.seen.value(QStringLiteral("shownBox"))));
        QCOMPARE(run.seen.value(QStringLiteral("start.table")), QString());
        QCOMPARE(run.seen.value(QStringLiteral("item")), QStringLiteral("unchecked disabled"));
        QCOMPARE(TestSupport::fileContents(tapeFile()), kept);
        QVERIFY(QFile::exists(lock));
    } else {
        QVERIFY(run.boxes.isEmpty());
        QCOMPARE(run.seen.value(QStringLiteral("start.table")), QStringLiteral("2, +, 3; 5"));
        QCOMPARE(run.seen.value(QStringLiteral("item")), QStringLiteral("checked enabled"));
        QCOMPARE(readTape().rows.size(), 3);
        QVERIFY(!QFile::exists(lock));
    }
}

void TestKeepTape::aDamagedFileAtStart()
{
    storeChoice(true);
    QDir().mkpath(QFileInfo(tapeFile()).absolutePath());
    const QByteArray garbage = TestSupport::randomBytes(4096, 5);
    {
        QFile file(tapeFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(garbage);
    }
    const Run run = runProgram(QStringLiteral("box;dump:after;menu:E&xit"));
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 0);
    const QString box = run.seen.value(QStringLiteral("box"));
    QVERIFY2(box.startsWith(QLatin1String("The kept tape could not be read")), qPrintable(box));
    QVERIFY2(box.contains(QLatin1String("is not a kept tape")), qPrintable(box));
    QCOMPARE(run.seen.value(QStringLiteral("shownBox")),
             QStringLiteral("The kept tape could not be read, so the calculator starts with an empty tape."));
    QCOMPARE(run.seen.value(QStringLiteral("after.table"), QStringLiteral("(not reported)")), QString());
    const QStringList listing = dataListing();
    QCOMPARE(listing.size(), 1);
    QVERIFY2(listing.constFirst().startsWith(QLatin1String("tape-unreadable-")), qPrintable(listing.constFirst()));
    QVERIFY(box.contains(listing.constFirst()));
    QFile aside(QDir(QFileInfo(tapeFile()).absolutePath()).filePath(listing.constFirst()));
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), garbage);
}

void TestKeepTape::switchedOffThroughARestart()
{
    Run run = runProgram(QStringLiteral("tape:Keep Tape Between Runs;click:2 + 3 =;menu:E&xit"));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(readTape().rows.size(), 2);

    run = runProgram(QStringLiteral("dump:kept;tape:Keep Tape Between Runs;click:* 4 =;menu:E&xit"));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.seen.value(QStringLiteral("kept.table")), QStringLiteral("2, +, 3; 5"));
    QVERIFY(!QFile::exists(tapeFile()));

    run = runProgram(QStringLiteral("dump:next;menu:E&xit"));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.seen.value(QStringLiteral("next.table"), QStringLiteral("(not reported)")), QString());
    QVERIFY(!QFile::exists(tapeFile()));
    QSettings settings(home->filePath(QStringLiteral("Korvane/KorvaneCalc.conf")), QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("keepTape")).toString(), QStringLiteral("false"));
}

void TestKeepTape::signalsEndInOrder_data()
{
    QTest::addColumn<int>("signalNumber");
#ifdef Q_OS_UNIX
    QTest::newRow("SIGTERM (a shutdown, kill)") << int(SIGTERM);
    QTest::newRow("SIGHUP (the terminal closed)") << int(SIGHUP);
    QTest::newRow("SIGINT (Ctrl+C in the terminal)") << int(SIGINT);
#endif
}

// A signal while the user clicks away ends the run as View > Exit does:
// every pass clicked before it is in the kept tape, the settings are
// written, the lock is released, and the next start shows the tape.
void TestKeepTape::signalsEndInOrder()
{
#ifndef Q_OS_UNIX
    QSKIP("these signals are Unix's");
#else
    QFETCH(int, signalNumber);
    storeChoice(true);
    const QString report = QStringLiteral("seen.txt");
    QProcess *program = startProgram(QStringLiteral("burst:0:1 . 1 *"), report);
    const QString log = home->filePath(report + QStringLiteral(".burst"));
    QTRY_VERIFY_WITH_TIMEOUT(burstLog(log).size() > 20, 60000);
    QCOMPARE(::kill(pid_t(program->processId()), signalNumber), 0);
    const Run run = finish(program, report);
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.boxes.isEmpty());

    // Nothing lost: the burst clicks one pass per turn of the event loop,
    // and the signal ends the loop between two passes.
    const int passes = burstLog(log).constLast().first;
    const KeptTapeReading reading = readTape();
    QCOMPARE(reading.status, int(KeptTapeReading::Read));
    QCOMPARE(reading.rows.size(), passes);
    const QString problem = burstProblem(reading.rows, QStringLiteral("1.1"), passes);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // Written at an orderly end only.
    QSettings settings(home->filePath(QStringLiteral("Korvane/KorvaneCalc.conf")), QSettings::IniFormat);
    QVERIFY(settings.contains(QStringLiteral("val")));
    QVERIFY(settings.contains(QStringLiteral("geometry")));
    QCOMPARE(dataListing(), QStringList{QStringLiteral("tape.txt")});

    const Run next = runProgram(QStringLiteral("dump:next;menu:E&xit"));
    QCOMPARE(next.exitCode, 0);
    QVERIFY(next.boxes.isEmpty());
    QCOMPARE(next.seen.value(QStringLiteral("next.table")).count(QLatin1Char(';')), passes - 1);
#endif
}

// Started with SIGHUP ignored, as nohup and a shell's background jobs start
// it, the program outlives the terminal: the signal changes nothing.
void TestKeepTape::aSignalIgnoredAtStartStaysIgnored()
{
#ifndef Q_OS_UNIX
    QSKIP("SIGHUP is Unix's");
#else
    storeChoice(true);
    // Ignored signals are inherited by the programs a process starts.
    struct sigaction ignore = {};
    struct sigaction former = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    QCOMPARE(::sigaction(SIGHUP, &ignore, &former), 0);
    // Handled, the signal would end the run before the burst's second
    // pass, one turn of the event loop later.
    QProcess *program = startProgram(QStringLiteral("raise:%1;burst:5:1 +;close").arg(SIGHUP), QStringLiteral("seen.txt"));
    const bool started = program->waitForStarted();
    ::sigaction(SIGHUP, &former, nullptr);
    QVERIFY(started);
    const Run run = finish(program, QStringLiteral("seen.txt"));
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(burstLog(home->filePath(QStringLiteral("seen.txt.burst"))).size(), 5);
    QCOMPARE(readTape().rows.size(), 5);
#endif
}

#ifdef Q_OS_LINUX
// The data folder on a small disk with room for the kept tape and its lock
// as the program starts; fillUp() leaves none.
// A check that fails here fails the test; where the system refuses the
// disk, refuses() says so.
std::unique_ptr<TestSupport::RefusingFolder> TestKeepTape::roomAtTheStart(const QByteArray &kept)
{
    const QString folder = QFileInfo(tapeFile()).absolutePath();
    QDir().mkpath(folder);
    auto disk = std::make_unique<TestSupport::RefusingFolder>(TestSupport::RefusingFolder::FullDisk, folder,
                                                              home->path());
    disk->setUp(tapeFile(), kept);
    if (disk->refuses() && !QFile::remove(filler()))
        QTest::qFail("the disk's filler could not be removed", __FILE__, __LINE__);
    return disk;
}

void TestKeepTape::fillUp()
{
    QFile fill(filler());
    QVERIFY(fill.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'x');
    while (fill.write(block) == block.size()) {
    }
}
#endif

bool TestKeepTape::reported(const QString &report, const QString &line) const
{
    QFile file(home->filePath(report));
    return file.open(QIODevice::ReadOnly) && QString::fromUtf8(file.readAll()).contains(line);
}

void TestKeepTape::aFullDiskAtTheEnd_data()
{
    QTest::addColumn<QString>("answers"); // the agent's steps once the box stands, in <home>
    QTest::addColumn<QString>("afterTheBox"); // what the test does once the box stands
    QTest::addColumn<int>("boxes");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("keptTable"); // as the next start shows it
    QTest::addColumn<bool>("savedElsewhere");

    QTest::newRow("tried again once there is room")
        << "waitfile:<home>/room;box:Try Again" << "room" << 1 << 0 << "2, +, 3; 5, *, 4; 20" << false;
    QTest::newRow("tried again on the full disk, then quit without keeping")
        << "box:Try Again;box:Quit Without Keeping" << "" << 2 << 1 << "2, +, 3; 5" << false;
    QTest::newRow("saved to another file") << "box:Save Tape As\\u2026;savefile:<home>/saved.csv" << "" << 1 << 1
                                           << "2, +, 3; 5" << true;
    // No one answers once a signal came: the end goes on without the box.
    QTest::newRow("SIGTERM while the box stands") << "waitfile:<home>/never" << "SIGTERM" << 1 << 1
                                                  << "2, +, 3; 5" << false;
}

// The disk fills up after the last write of the run that succeeded; the
// last change and View > Exit come together, so that only the end's write
// could keep it. It fails, and the user is asked, over the window, to try
// again, to save the tape elsewhere, or to quit without keeping it. The
// kept file is then whole: the new tape or the one written before.
void TestKeepTape::aFullDiskAtTheEnd()
{
#ifndef Q_OS_LINUX
    QSKIP("the full disk is made with Linux calls");
#else
    QFETCH(QString, answers);
    QFETCH(QString, afterTheBox);
    QFETCH(int, boxes);
    QFETCH(int, exitCode);
    QFETCH(QString, keptTable);
    QFETCH(bool, savedElsewhere);
    storeChoice(true);
    const QByteArray old = "KorvaneCalc tape 1\nn:2\to:+\tn:3\nn:5\nend 2\n";
    const std::unique_ptr<TestSupport::RefusingFolder> disk = roomAtTheStart(old);
    if (QTest::currentTestFailed())
        return;
    if (!disk->refuses())
        KORVANE_CANNOT_RUN(qPrintable(disk->whyNot()));
    const QString full = home->filePath(QStringLiteral("full"));
    const QString report = QStringLiteral("seen.txt");
    QProcess *program = startProgram(QStringLiteral("waitfile:%1;click:* 4 =;menu:E&xit;%2")
                                         .arg(full, answers.replace(QLatin1String("<home>"), home->path())),
                                     report, true);
    // The window is up, and its lock taken.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(home->filePath(report)), 60000);
    QVERIFY(dataListing().contains(QStringLiteral("tape.lock")));
    fillUp();
    QFile(full).open(QIODevice::WriteOnly);
    const QString text =
        QStringLiteral("The calculator is ending, and the tape could not be kept in %1.").arg(tapeFile());
    if (!afterTheBox.isEmpty())
        QTRY_VERIFY_WITH_TIMEOUT(reported(report, QStringLiteral("shownBox=") + text), 60000);
    if (afterTheBox == QLatin1String("room")) {
        QVERIFY(QFile::remove(filler()));
        QFile(home->filePath(QStringLiteral("room"))).open(QIODevice::WriteOnly);
    } else if (afterTheBox == QLatin1String("SIGTERM")) {
        QCOMPARE(::kill(pid_t(program->processId()), SIGTERM), 0);
    }
    const Run run = finish(program, report);
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.boxes, QStringList(QVector<QString>(boxes, text).toList()));
    // The reason and the choices, where the agent read the box.
    const QString box = run.seen.value(QStringLiteral("box"));
    QCOMPARE(box.isEmpty(), afterTheBox == QLatin1String("SIGTERM"));
    if (!box.isEmpty()) {
        QVERIFY2(box.contains(disk->errorText(), Qt::CaseInsensitive), qPrintable(box));
        QVERIFY2(box.contains(QLatin1String("Try again once the disk has room")), qPrintable(box));
    }
    // Told on the standard error output only where no one could answer.
    const QString told = QStringLiteral("The tape could not be kept in %1: %2").arg(tapeFile(), disk->errorText());
    QCOMPARE(run.errors.contains(told), afterTheBox == QLatin1String("SIGTERM"));
    if (savedElsewhere)
        QCOMPARE(TestSupport::fileContents(home->filePath(QStringLiteral("saved.csv"))),
                 QByteArray("value,operation,operand\r\n2,+,3\r\n5,*,4\r\n20,,\r\n"));
    QCOMPARE(readTape().status, int(KeptTapeReading::Read));
    QStringList listing = dataListing();
    listing.removeOne(QStringLiteral("filler"));
    QCOMPARE(listing, QStringList{QStringLiteral("tape.txt")});

    QFile::remove(filler());
    const Run next = runProgram(QStringLiteral("dump:next;menu:E&xit"));
    QCOMPARE(next.exitCode, 0);
    QVERIFY(next.boxes.isEmpty());
    QCOMPARE(next.seen.value(QStringLiteral("next.table")), keptTable);
#endif
}

// A signal ends a run whose writes fail on a full disk: no one can answer a
// box then, so the last try's failure goes to the standard error output,
// the exit status is 1, and the kept file is the tape written before.
void TestKeepTape::aSignalOnAFullDisk()
{
#ifndef Q_OS_LINUX
    QSKIP("the full disk is made with Linux calls");
#else
    storeChoice(true);
    const QByteArray old = "KorvaneCalc tape 1\nn:2\to:+\tn:3\nn:5\nend 2\n";
    const std::unique_ptr<TestSupport::RefusingFolder> disk = roomAtTheStart(old);
    if (QTest::currentTestFailed())
        return;
    if (!disk->refuses())
        KORVANE_CANNOT_RUN(qPrintable(disk->whyNot()));
    const QString full = home->filePath(QStringLiteral("full"));
    const QString report = QStringLiteral("seen.txt");
    QProcess *program = startProgram(QStringLiteral("waitfile:%1;click:* 4 =;waitfile:%1-never").arg(full), report,
                                     true);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(home->filePath(report)), 60000);
    fillUp();
    QFile(full).open(QIODevice::WriteOnly);
    // The change's write fails soon after, as the run goes on.
    const QString notice = QStringLiteral("The tape could not be kept in %1.").arg(tapeFile());
    QTRY_VERIFY_WITH_TIMEOUT(reported(report, QStringLiteral("shownBox=") + notice), 60000);
    QCOMPARE(::kill(pid_t(program->processId()), SIGTERM), 0);
    const Run run = finish(program, report);
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.boxes, QStringList{notice});
    QVERIFY2(run.errors.contains(QStringLiteral("The tape could not be kept in %1: %2")
                                     .arg(tapeFile(), disk->errorText())),
             qPrintable(run.errors));
    QCOMPARE(TestSupport::fileContents(tapeFile()), old);
    QSettings settings(home->filePath(QStringLiteral("Korvane/KorvaneCalc.conf")), QSettings::IniFormat);
    QVERIFY(settings.contains(QStringLiteral("val")));
#endif
}

QTEST_GUILESS_MAIN(TestKeepTape)
#include "tst_keeptape.moc"
