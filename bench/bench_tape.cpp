// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The tape leaving the window: Copy Tape and the CSV of Save Tape As on a
// long tape, in the window shown offscreen, through the same code as the
// tape's context menu (the save from the file name on, without the dialog),
// and the full-precision text of one number.
#include "benchsupport.h"
#include "calcwindow.h"
#include "historyitems.h"
#include "tapeclipboard.h"
#include "tapemenu.h"
#include "tapetext.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QMenu>
#include <QTableWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A tape of `rows` rows of value, "/", 3, each result opening the next row:
// every result needs 16 or 17 digits, about the longest texts a tape holds.
void fillTape(QTableWidget *table, int rows)
{
    const BinOp divide(QStringLiteral("/"), &CalcNumber::divide, QStringLiteral("/"), QString());
    table->setRowCount(rows);
    double v = 1e6;
    for (int r = 0; r < rows; ++r) {
        table->setItem(r, 0, new NumberTableWidgetItem(CalcNumber(v)));
        if (r + 1 < rows) {
            table->setItem(r, 1, new BinOpTableWidgetItem(divide));
            table->setItem(r, 2, new NumberTableWidgetItem(CalcNumber(3.0)));
        }
        v = v / 3 + 1.0 / 7;
    }
}

struct Window
{
    explicit Window(int rows)
    {
        window = std::make_unique<CalcWindow>();
        window->show();
        QCoreApplication::processEvents();
        table = window->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
        fillTape(table, rows);
        QCoreApplication::processEvents();
        tape = window->findChild<TapeClipboard *>();
        menu = window->findChild<TapeMenu *>()->menu();
    }

    // The menu's item, as a right click on the tape leaves it.
    QAction *menuItem(const QString &text)
    {
        QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5),
                                  table->viewport()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(table->viewport(), &request);
        menu->hide();
        for (QAction *action : menu->actions()) {
            if (QString(action->text()).remove(QLatin1Char('&')) == text)
                return action;
        }
        return nullptr;
    }

    std::unique_ptr<CalcWindow> window;
    QTableWidget *table = nullptr;
    TapeClipboard *tape = nullptr;
    QMenu *menu = nullptr;
};

void copyTape(benchmark::State &state)
{
    Window w(int(state.range(0)));
    QAction *copy = w.menuItem(QStringLiteral("Copy Tape"));
    if (!copy || !copy->isEnabled()) {
        state.SkipWithError("no Copy Tape item");
        return;
    }
    for (auto _ : state)
        copy->trigger();
    state.counters["rows"] = w.table->rowCount();
    state.counters["bytes"] = double(QGuiApplication::clipboard()->text().toUtf8().size());
}
BENCHMARK(copyTape)->Arg(100000)->Iterations(3)->Repetitions(5)->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

void saveTape(benchmark::State &state)
{
    Window w(int(state.range(0)));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tape.csv"));
    for (auto _ : state) {
        if (!w.tape->saveTape(path)) {
            state.SkipWithError("the save failed");
            return;
        }
    }
    state.counters["rows"] = w.table->rowCount();
    state.counters["bytes"] = double(QFileInfo(path).size());
}
BENCHMARK(saveTape)->Arg(100000)->Iterations(3)->Repetitions(5)->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

void fullPrecision(benchmark::State &state)
{
    for (auto _ : state) {
        for (double v : mixedValues)
            benchmark::DoNotOptimize(fullPrecisionText(v));
    }
    state.SetItemsProcessed(state.iterations() * int(std::size(mixedValues)));
}
BENCHMARK(fullPrecision);

} // namespace

int main(int argc, char **argv)
{
    return runWindowBenchmarks(argc, argv, BenchLook::Default);
}
