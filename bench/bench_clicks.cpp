// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

// Per-click cost against the length of the history, and the engine's hot
// functions. The window is shown offscreen, in the Motif look the program
// starts with (Qt 5's plug-in, or on Qt 6 the program's own style); a step
// is a digit and an operation clicked through the buttons' real signals,
// then the event loop paints what changed.
#include "benchsupport.h"
#include "calcwindow.h"
#include "historyitems.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QTableWidget>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>

namespace {

// A tape of `rows` complete rows: value, "+", 7, with the result opening the
// last row, as clicking "7 +" over and over leaves it.
void fillTape(QTableWidget *table, int rows)
{
    const BinOp plus(QStringLiteral("+"), &CalcNumber::add, QStringLiteral("+"), QString());
    table->setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        table->setItem(r, 0, new NumberTableWidgetItem(CalcNumber(7.0 * (r + 1))));
        if (r + 1 < rows) {
            table->setItem(r, 1, new BinOpTableWidgetItem(plus));
            table->setItem(r, 2, new NumberTableWidgetItem(CalcNumber(7.0)));
        }
    }
}

void clickStep(benchmark::State &state)
{
    auto window = std::make_unique<CalcWindow>();
    window->show();
    QCoreApplication::processEvents();
    auto *table = window->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
    fillTape(table, int(state.range(0)));
    QCoreApplication::processEvents();
    QAbstractButton *seven = visibleKey(window.get(), QStringLiteral("7"));
    QAbstractButton *plus = visibleKey(window.get(), QStringLiteral("+"));
    for (int i = 0; i < 50; ++i) { // warm the paint caches first
        seven->click();
        plus->click();
        QCoreApplication::processEvents();
    }
    for (auto _ : state) {
        seven->click();
        plus->click();
        QCoreApplication::processEvents();
    }
    state.counters["rows"] = table->rowCount();
}
// A fixed number of steps, so the tape grows by the same few rows at every length.
BENCHMARK(clickStep)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(400)->Repetitions(5)
    ->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

void toStringAt(benchmark::State &state)
{
    const int precision = int(state.range(0));
    std::vector<CalcNumber> numbers;
    for (double v : mixedValues)
        numbers.emplace_back(v);
    for (auto _ : state) {
        for (const CalcNumber &n : numbers)
            benchmark::DoNotOptimize(n.toString(precision));
    }
    state.SetItemsProcessed(state.iterations() * int(numbers.size()));
}
BENCHMARK(toStringAt)->Arg(DisplayPrecision)->Arg(TablePrecision);

void applyKey(benchmark::State &state)
{
    const int keys[] = {1, 2, KeyPoint, 5, KeyExp, KeySign, 3, KeySign, 0, KeyPoint};
    for (auto _ : state) {
        CalcNumber n{QStringLiteral("")};
        for (int k : keys)
            n.applyKey(k);
        benchmark::DoNotOptimize(n.text);
    }
    state.SetItemsProcessed(state.iterations() * int(std::size(keys)));
}
BENCHMARK(applyKey);

// Heap bytes per history row: 100000 rows made by clicking "7 +", then
// clear-all; reported as counters (no timing).
void memoryPerRow(benchmark::State &state)
{
    for (auto _ : state) {
        CalcWindow window;
        QAbstractButton *seven = nullptr, *plus = nullptr, *clearAll = nullptr;
        for (QAbstractButton *b : window.findChildren<QAbstractButton *>()) {
            if (b->text() == QLatin1String("7"))
                seven = b;
            else if (b->text() == QLatin1String("+") && !plus)
                plus = b;
            else if (b->text() == QLatin1String("CA"))
                clearAll = b;
        }
        auto *table = window.findChild<QTableWidget *>(QStringLiteral("tableWidget"));
        seven->click();
        plus->click();
        clearAll->click(); // warm caches
        const int rows = int(state.range(0));
        const size_t before = mallinfo2().uordblks;
        while (table->rowCount() < rows) {
            seven->click();
            plus->click();
        }
        const size_t filled = mallinfo2().uordblks;
        clearAll->click();
        QCoreApplication::sendPostedEvents();
        const size_t cleared = mallinfo2().uordblks;
        state.counters["bytes_per_row"] = double(filled - before) / rows;
        state.counters["kept_after_clear_all"] = double(cleared) - double(before);
    }
}
BENCHMARK(memoryPerRow)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runWindowBenchmarks(argc, argv, BenchLook::Motif);
}
