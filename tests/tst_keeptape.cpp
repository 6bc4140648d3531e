// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The tape kept between runs of the real program, started offscreen with
// the preloaded agent that plays the user (tests/agent/agent.cpp): through
// a restart, with an operation pending, killed in the middle of a burst of
// clicks, two copies writing at once, a damaged file, the choice switched
// off.
#include "agentrun.h"
#include "tapefile.h"
#include "tapetext.h"
#include "testfiles.h"

#include <QtTest>

#include <memory>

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
    void keptThroughARestart_data();
    void keptThroughARestart();
    void pendingOperationThroughARestart();
    void clearAllUndoneThroughARestart();
    void killedInTheMiddleOfABurst();
    void twoCopiesWritingAtOnce();
    void aDamagedFileAtStart();
    void switchedOffThroughARestart();

private:
    using Run = TestSupport::AgentRun;
    QProcess *startProgram(const QString &steps, const QString &report)
    {
        return TestSupport::startAgentRun(home->path(), steps, report, this);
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

    std::unique_ptr<QTemporaryDir> home;
};

void TestKeepTape::init()
{
    home = std::make_unique<QTemporaryDir>();
    QVERIFY(home->isValid());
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

// Both copies click and write at once: every read of the file finds one
// copy's tape whole, and the copy that writes last wins.
void TestKeepTape::twoCopiesWritingAtOnce()
{
    storeChoice(true);
    const QString go = home->filePath(QStringLiteral("go"));
    const QString goA = home->filePath(QStringLiteral("go-a"));
    const QString goB = home->filePath(QStringLiteral("go-b"));
    const int passes = 300;
    QProcess *a = startProgram(
        QStringLiteral("waitfile:%1;burst:%2:1 . 1 *;waitfile:%3;click:2 +;close").arg(go).arg(passes).arg(goA),
        QStringLiteral("a.txt"));
    QProcess *b = startProgram(
        QStringLiteral("waitfile:%1;burst:%2:1 . 3 *;waitfile:%3;click:4 +;close").arg(go).arg(passes).arg(goB),
        QStringLiteral("b.txt"));
    // Both windows are up before either writes.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(home->filePath(QStringLiteral("a.txt")))
                                 && QFile::exists(home->filePath(QStringLiteral("b.txt"))),
                             60000);
    QFile(go).open(QIODevice::WriteOnly);

    int reads = 0;
    QStringList problems;
    const auto check = [&] {
        const KeptTapeReading reading = readTape();
        if (reading.status == -1)
            return; // not written yet
        ++reads;
        if (reading.status != KeptTapeReading::Read) {
            problems << QStringLiteral("a read found a damaged file (%1)").arg(reading.status);
            return;
        }
        const int rows = reading.rows.size();
        if (!burstProblem(reading.rows, QStringLiteral("1.1"), rows).isEmpty()
            && !burstProblem(reading.rows, QStringLiteral("1.3"), rows).isEmpty())
            problems << QStringLiteral("a read found a tape of neither copy");
    };
    QTRY_VERIFY_WITH_TIMEOUT((check(), burstLog(home->filePath(QStringLiteral("a.txt.burst"))).size() == passes
                              && burstLog(home->filePath(QStringLiteral("b.txt.burst"))).size() == passes),
                             120000);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    QVERIFY(reads > 0);

    QFile(goA).open(QIODevice::WriteOnly);
    const Run first = finish(a, QStringLiteral("a.txt"));
    QCOMPARE(first.exitCode, 0);
    QFile(goB).open(QIODevice::WriteOnly);
    const Run last = finish(b, QStringLiteral("b.txt"));
    QCOMPARE(last.exitCode, 0);

    // B's whole tape: its passes, then 4 as the operand and + pending.
    const KeptTapeReading reading = readTape();
    QCOMPARE(reading.status, int(KeptTapeReading::Read));
    QCOMPARE(reading.rows.size(), passes + 1);
    QVector<KeptRow> burst = reading.rows.mid(0, passes);
    burst.last().cells[2] = KeptCell();
    const QString problem = burstProblem(burst, QStringLiteral("1.3"), passes);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(reading.rows.at(passes - 1).cells[2].value, 4.0);
    QCOMPARE(reading.rows.constLast().cells[0].value, reading.rows.at(passes - 1).cells[0].value * 4);
    QCOMPARE(reading.rows.constLast().cells[1].text, QStringLiteral("+"));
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

QTEST_GUILESS_MAIN(TestKeepTape)
#include "tst_keeptape.moc"
