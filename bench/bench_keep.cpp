// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The tape kept between runs: a window started with a long kept tape, the
// file read and written alone, what a write costs the window's thread (the
// hand-over of the kept cells), the longest stall of the window's thread
// while a long tape is written again and again under steady clicking, and
// a full repaint of the table and the start with the worst file the reader
// takes: the longest typed texts in every number cell, as many rows as fit.
//   bench_keep [Google Benchmark options]
//   bench_keep --make-tape FILE ROWS   writes a kept tape of ROWS rows (for bench/run)
#include "benchsupport.h"
#include "calcwindow.h"
#include "tapefile.h"
#include "tapestore.h"
#include "wholefile.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QHeaderView>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Rows of value, "/", 3, each result opening the next row, the last one
// pending: every result needs 16 or 17 digits, about the longest a tape holds.
QVector<KeptRow> longTape(int rows)
{
    QVector<KeptRow> tape(rows);
    double v = 1e6;
    for (int r = 0; r < rows; ++r) {
        KeptRow &row = tape[r];
        row.cells[0].kind = KeptCell::Number;
        row.cells[0].value = v;
        row.cells[1].kind = KeptCell::Operation;
        row.cells[1].text = QStringLiteral("/");
        if (r + 1 < rows) {
            row.cells[2].kind = KeptCell::Number;
            row.cells[2].value = 3.0;
        }
        v = v / 3 + 1.0 / 7;
    }
    return tape;
}

// The worst tape the reader takes: every value and operand a typed text of
// the most characters kept (digits, points, exponent marks and minus signs
// in turn, each line 3 of them), the operation "log", and as many rows as
// the size limit leaves.
QVector<KeptRow> worstTape()
{
    QString text;
    while (text.size() < MaxKeptTextLength)
        text += QStringLiteral("-1234.5678E90");
    text.truncate(MaxKeptTextLength);
    KeptRow row;
    row.cells[0].kind = KeptCell::Text;
    row.cells[0].text = text;
    row.cells[1].kind = KeptCell::Operation;
    row.cells[1].text = QStringLiteral("log");
    row.cells[2] = row.cells[0];
    // More than fit: the writer keeps the newest rows that do.
    return QVector<KeptRow>(int(MaxKeptTapeBytes / (2 * MaxKeptTextLength)), row);
}

bool writeTape(const QString &file, const QVector<KeptRow> &tape)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    QString reason;
    if (writeWholeFile(file, keptTapeFile(KeptRows(tape)), &reason))
        return true;
    std::fprintf(stderr, "bench_keep: %s: %s\n", qPrintable(file), qPrintable(reason));
    return false;
}

bool makeTape(const QString &file, int rows)
{
    return writeTape(file, longTape(rows));
}

QString keptFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("tape.txt"));
}

void setKeeping(bool on)
{
    QSettings settings;
    settings.setValue(QStringLiteral("keepTape"), on);
}

// The window made, shown and painted once, for each of the state's
// iterations; the rows it restored.
int timedStarts(benchmark::State &state)
{
    int restored = 0;
    for (auto _ : state) {
        auto window = std::make_unique<CalcWindow>();
        window->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        restored = window->findChild<QTableWidget *>(QStringLiteral("tableWidget"))->rowCount();
        window.reset();
        state.ResumeTiming();
    }
    return restored;
}

// The window made with the kept tape in place, shown and painted once.
void startWithKeptTape(benchmark::State &state)
{
    const int rows = int(state.range(0));
    setKeeping(true);
    QFile::remove(keptFile());
    if (rows > 0 && !makeTape(keptFile(), rows)) {
        state.SkipWithError("no kept tape");
        return;
    }
    const int restored = timedStarts(state);
    if (restored != rows)
        state.SkipWithError("the tape was not restored");
    state.counters["rows"] = restored;
    QFile::remove(keptFile());
    setKeeping(false);
}
BENCHMARK(startWithKeptTape)->Arg(0)->Arg(10000)->Arg(100000)->Iterations(3)->Repetitions(3)
    ->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

void readFile(benchmark::State &state)
{
    const QByteArray file = keptTapeFile(KeptRows(longTape(int(state.range(0)))));
    for (auto _ : state) {
        const KeptTapeReading reading = readKeptTape(file);
        if (reading.status != KeptTapeReading::Read)
            state.SkipWithError("not read");
        benchmark::DoNotOptimize(reading.rows.size());
    }
    state.counters["bytes"] = file.size();
}
BENCHMARK(readFile)->Arg(100000)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// What the writer's thread does for one write.
void writeFile(benchmark::State &state)
{
    const KeptRows tape(longTape(int(state.range(0))));
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("tape.txt"));
    for (auto _ : state) {
        QString reason;
        if (!writeWholeFile(file, keptTapeFile(tape), &reason))
            state.SkipWithError("the write failed");
    }
    state.counters["bytes"] = double(QFileInfo(file).size());
}
BENCHMARK(writeFile)->Arg(100000)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

struct KeptWindow
{
    explicit KeptWindow(int rows)
    {
        setKeeping(true);
        QFile::remove(keptFile());
        makeTape(keptFile(), rows);
        window = std::make_unique<CalcWindow>();
        window->show();
        QCoreApplication::processEvents();
        store = window->findChild<TapeStore *>();
        table = window->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
    }
    ~KeptWindow()
    {
        window.reset();
        QFile::remove(keptFile());
        setKeeping(false);
    }
    std::unique_ptr<CalcWindow> window;
    TapeStore *store = nullptr;
    QTableWidget *table = nullptr;
};

// One write's share of the window's thread: handing the kept cells over
// to the writer, after a click that changed the tape.
void windowShareOfAWrite(benchmark::State &state)
{
    KeptWindow w(int(state.range(0)));
    QAbstractButton *seven = visibleKey(w.window.get(), QStringLiteral("7"));
    QAbstractButton *plus = visibleKey(w.window.get(), QStringLiteral("+"));
    for (auto _ : state) {
        state.PauseTiming();
        seven->click(); // a change to write
        plus->click();
        state.ResumeTiming();
        w.store->keepSoon();
    }
    w.store->keepNow();
    state.counters["rows"] = w.table->rowCount();
}
BENCHMARK(windowShareOfAWrite)->Arg(100000)->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// Three seconds of a click pair ("7", "+") every 20 ms on a 100000-row tape
// while a 1 ms heartbeat timer measures the longest time the window's
// thread did not get to it; with the choice on (1) and off (0).
void longestStall(benchmark::State &state)
{
    KeptWindow w(100000);
    if (state.range(0) == 0) {
        // Switched off as the user does, after the restore: the same tape.
        for (QAction *action : w.window->findChildren<QAction *>()) {
            const QString caption = action->text().remove(QLatin1Char('&'));
            if (action->isCheckable() && caption == QLatin1String("Keep Tape Between Runs"))
                action->trigger();
        }
        w.store->keepNow();
    }
    QAbstractButton *seven = visibleKey(w.window.get(), QStringLiteral("7"));
    QAbstractButton *plus = visibleKey(w.window.get(), QStringLiteral("+"));
    int writes = 0;
    QObject::connect(w.store, &TapeStore::tapeKept, [&writes] { ++writes; });
    double longest = 0;
    double sum = 0;
    int beats = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        qint64 last = clock.nsecsElapsed();
        QTimer beat;
        beat.setTimerType(Qt::PreciseTimer);
        beat.setInterval(1);
        QObject::connect(&beat, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            const double gap = (now - last) / 1e6;
            longest = qMax(longest, gap);
            sum += gap;
            ++beats;
            last = now;
        });
        QTimer clicker;
        clicker.setInterval(20);
        QObject::connect(&clicker, &QTimer::timeout, [seven, plus] {
            seven->click();
            plus->click();
        });
        QEventLoop loop;
        QTimer::singleShot(3000, &loop, &QEventLoop::quit);
        beat.start();
        clicker.start();
        loop.exec();
    }
    state.counters["longest_ms"] = longest;
    state.counters["mean_beat_ms"] = beats ? sum / beats : 0;
    state.counters["writes"] = writes;
    state.counters["rows"] = w.table->rowCount();
}
BENCHMARK(longestStall)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

// The window made with the worst tape the reader takes, shown and painted
// once; the number of rows restored is a counter.
void startWithWorstTape(benchmark::State &state)
{
    setKeeping(true);
    if (!writeTape(keptFile(), worstTape())) {
        state.SkipWithError("no kept tape");
        return;
    }
    const int restored = timedStarts(state);
    if (restored == 0)
        state.SkipWithError("the tape was not restored");
    state.counters["rows"] = restored;
    state.counters["bytes"] = double(QFileInfo(keptFile()).size());
    QFile::remove(keptFile());
    setKeeping(false);
}
BENCHMARK(startWithWorstTape)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// Counts the paint events of the widgets it watches.
class PaintCount : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// A full repaint of the table (its cells and its row numbers) in the window
// as it starts, with a kept tape of 100000 rows of numbers (0) or the worst
// tape the reader takes (1), scrolled to the newest row as at every start.
void repaintTable(benchmark::State &state)
{
    setKeeping(true);
    if (!writeTape(keptFile(), state.range(0) == 0 ? longTape(100000) : worstTape())) {
        state.SkipWithError("no kept tape");
        return;
    }
    auto window = std::make_unique<CalcWindow>();
    window->show();
    QCoreApplication::processEvents();
    auto *table = window->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
    PaintCount count;
    table->viewport()->installEventFilter(&count);
    for (auto _ : state) {
        table->viewport()->repaint();
        table->verticalHeader()->viewport()->repaint();
    }
    // A repaint that painted nothing measured nothing.
    if (count.paints < int(state.iterations()))
        state.SkipWithError("the table was not painted");
    state.counters["rows"] = table->rowCount();
    window.reset();
    QFile::remove(keptFile());
    setKeeping(false);
}
BENCHMARK(repaintTable)->Arg(0)->Arg(1)->Iterations(20)->Repetitions(3)->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--make-tape") == 0) {
        QCoreApplication app(argc, argv);
        return makeTape(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt()) ? 0 : 1;
    }
    return runWindowBenchmarks(argc, argv, BenchLook::Default);
}
