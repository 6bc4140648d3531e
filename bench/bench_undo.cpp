// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

// Undo, Redo and Edit Number on a 100000-row tape, in the window shown
// offscreen in the Motif look, driven by its keys and its tape's menu:
// correcting the first number and painting the recomputed tape, undoing a
// Clear All, a hundred thousand undos and as many redos, and the heap a
// step holds. The tape is made by real clicks ("1", then "+ 1" over and
// over), so that every step is one the window recorded; that takes about
// twenty seconds, so it is made once per process and the benchmarks leave
// it as they found it.
#include "benchsupport.h"
#include "calcwindow.h"
#include "stephistory.h"
#include "tape.h"
#include "tapemenu.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <time.h>

#include <memory>
#include <string>

namespace {

constexpr int TapeRows = 100000;

size_t heapInUse()
{
    return mallinfo2().uordblks;
}

// What the event loop does next: the posted events, then a paint of what changed.
void paint()
{
    QCoreApplication::processEvents();
}

// Until the event loop has nothing left to do, a long change's columns
// measured in slices too.
void settle()
{
    QAbstractEventDispatcher *loop = QAbstractEventDispatcher::instance();
    for (int pass = 0; pass < 100000 && loop->processEvents(QEventLoop::AllEvents); ++pass) {
    }
}

// The wall time and the window thread's CPU time from its start: on a
// shared machine the two part when other programs take the cores.
class Stopwatch
{
public:
    Stopwatch() { restart(); }
    void restart()
    {
        wall.start();
        cpuStart = cpuNs();
    }
    double wallMs() const { return double(wall.nsecsElapsed()) / 1e6; }
    double cpuMs() const { return double(cpuNs() - cpuStart) / 1e6; }

private:
    static qint64 cpuNs()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
    }

    QElapsedTimer wall;
    qint64 cpuStart = 0;
};

void press(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : window, key, modifiers);
}

QString cellText(QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QString();
}

// The window active again, as the window manager leaves it once a popup
// menu has closed (the offscreen platform leaves no window active).
void activate(QWidget *window)
{
    settle();
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
        settle();
    }
}

// A window shown and active, as the program starts.
std::unique_ptr<CalcWindow> shownWindow()
{
    auto window = std::make_unique<CalcWindow>();
    window->show();
    window->activateWindow();
    settle();
    return window;
}

struct ClickedTape
{
    ClickedTape()
    {
        window = shownWindow();
        table = window->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
        tape = window->findChild<Tape *>();
        steps = window->findChild<StepHistory *>();
        menu = window->findChild<TapeMenu *>()->menu();
        one = visibleKey(window.get(), QStringLiteral("1"));
        plus = visibleKey(window.get(), QStringLiteral("+"));
        clearAll = visibleKey(window.get(), QStringLiteral("CA"));
        const size_t before = heapInUse();
        const Stopwatch clicking;
        one->click();
        ++clicks;
        // Each "+" after a number opens the next row.
        while (table->rowCount() < TapeRows - 1) {
            plus->click();
            one->click();
            clicks += 2;
        }
        plus->click();
        ++clicks;
        clickMs = clicking.wallMs();
        settle();
        heapOfRowsAndSteps = heapInUse() - before;
        madeSteps = steps->undoCount();
        lastText = cellText(table, table->rowCount() - 1, 0);
    }

    std::unique_ptr<CalcWindow> window;
    QTableWidget *table = nullptr;
    Tape *tape = nullptr;
    StepHistory *steps = nullptr;
    QMenu *menu = nullptr;
    QAbstractButton *one = nullptr;
    QAbstractButton *plus = nullptr;
    QAbstractButton *clearAll = nullptr;
    int clicks = 0;
    double clickMs = 0;
    size_t heapOfRowsAndSteps = 0;
    int madeSteps = 0;
    QString lastText;
};

// Made on first use and kept to the end of the process (it outlives no
// benchmark, and deleting 100000 rows at exit would time nothing).
ClickedTape &clickedTape()
{
    static auto *made = new ClickedTape;
    return *made;
}

bool unchanged(benchmark::State &state, ClickedTape &t)
{
    if (t.table->rowCount() == TapeRows && cellText(t.table, TapeRows - 1, 0) == t.lastText
        && t.clearAll->text() == QLatin1String("CA"))
        return true;
    const std::string why = "the tape is not the one the clicks made: " + std::to_string(t.table->rowCount())
        + " rows, the last result " + cellText(t.table, t.table->rowCount() - 1, 0).toStdString() + " for "
        + t.lastText.toStdString() + ", " + t.clearAll->text().toStdString();
    state.SkipWithError(why.c_str());
    return false;
}

// Edit Number from the tape's menu on the cell, as a right click on it
// leaves the menu; the editor, or null.
QLineEdit *editFromMenu(ClickedTape &t, int row, int column)
{
    const QRect cell = t.table->visualRect(t.table->model()->index(row, column));
    QContextMenuEvent request(QContextMenuEvent::Mouse, cell.center(), t.table->viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(t.table->viewport(), &request);
    QAction *edit = nullptr;
    for (QAction *action : t.menu->actions()) {
        if (QString(action->text()).remove(QLatin1Char('&')) == QLatin1String("Edit Number"))
            edit = action;
    }
    t.menu->hide();
    activate(t.window.get());
    if (!edit || !edit->isEnabled())
        return nullptr;
    edit->trigger();
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    return editor && editor->parentWidget() == t.table->viewport() ? editor : nullptr;
}

// The first number, 1, corrected to 2 in its editor: Return recomputes the
// 100000 results below it; timed from Return until the tape is painted,
// and until the event loop is idle. Between corrections it is undone, and
// the correction held for Redo is let go by a digit undone in turn, so
// that each correction meets the tape as the clicks left it.
void correctFirstNumber(benchmark::State &state)
{
    ClickedTape &t = clickedTape();
    if (!unchanged(state, t))
        return;
    double openMs = 0;
    double cpuMs = 0;
    double idleMs = 0;
    QString corrected;
    for (auto _ : state) {
        t.table->verticalScrollBar()->setValue(0);
        settle();
        const Stopwatch opening;
        QLineEdit *editor = editFromMenu(t, 0, 0);
        if (!editor) {
            state.SkipWithError("no editor on the first number");
            return;
        }
        QTest::keyClicks(editor, QStringLiteral("2"));
        paint();
        openMs += opening.wallMs();

        Stopwatch timer;
        QTest::keyClick(editor, Qt::Key_Return);
        paint();
        state.SetIterationTime(timer.wallMs() / 1e3);
        cpuMs += timer.cpuMs();
        settle();
        idleMs += timer.wallMs();
        corrected = cellText(t.table, TapeRows - 1, 0);

        press(t.window.get(), Qt::Key_Z, Qt::ControlModifier);
        t.one->click();
        press(t.window.get(), Qt::Key_Z, Qt::ControlModifier);
        settle();
        if (corrected == t.lastText || !unchanged(state, t)) {
            state.SkipWithError("the correction did not change the last result, or its undo did not bring it back");
            return;
        }
    }
    state.counters["rows"] = t.table->rowCount();
    state.counters["open_ms"] = benchmark::Counter(openMs, benchmark::Counter::kAvgIterations);
    state.counters["cpu_ms"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
    state.counters["idle_ms"] = benchmark::Counter(idleMs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(correctFirstNumber)->Iterations(3)->Repetitions(5)->ReportAggregatesOnly(true)->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Clear All clicked, then Ctrl+Z: timed from the key until the 100000 rows
// are painted back, and until the event loop is idle.
void undoClearAll(benchmark::State &state)
{
    ClickedTape &t = clickedTape();
    if (!unchanged(state, t))
        return;
    double cpuMs = 0;
    double idleMs = 0;
    for (auto _ : state) {
        t.clearAll->click();
        settle();
        if (t.table->rowCount() != 0) {
            state.SkipWithError("Clear All left rows");
            return;
        }
        Stopwatch timer;
        press(t.window.get(), Qt::Key_Z, Qt::ControlModifier);
        paint();
        state.SetIterationTime(timer.wallMs() / 1e3);
        cpuMs += timer.cpuMs();
        settle();
        idleMs += timer.wallMs();
        if (!unchanged(state, t))
            return;
    }
    state.counters["rows"] = t.table->rowCount();
    state.counters["cpu_ms"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
    state.counters["idle_ms"] = benchmark::Counter(idleMs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(undoClearAll)->Iterations(3)->Repetitions(5)->ReportAggregatesOnly(true)->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// 100000 presses of Ctrl+Z, then 100000 of Ctrl+Y, the presses coming
// faster than the window paints (as a held key's do): the last clicks
// taken back, half the tape, and done again; painted after each run.
void undoRedoSteps(benchmark::State &state)
{
    ClickedTape &t = clickedTape();
    if (!unchanged(state, t))
        return;
    const int presses = int(state.range(0));
    double undoMs = 0;
    double redoMs = 0;
    double cpuMs = 0;
    int rowsBetween = 0;
    for (auto _ : state) {
        Stopwatch timer;
        for (int i = 0; i < presses; ++i)
            press(t.window.get(), Qt::Key_Z, Qt::ControlModifier);
        paint();
        const double undone = timer.wallMs();
        cpuMs += timer.cpuMs();
        rowsBetween = t.table->rowCount();
        timer.restart();
        for (int i = 0; i < presses; ++i)
            press(t.window.get(), Qt::Key_Y, Qt::ControlModifier);
        paint();
        const double redone = timer.wallMs();
        cpuMs += timer.cpuMs();
        state.SetIterationTime((undone + redone) / 1e3);
        undoMs += undone;
        redoMs += redone;
        settle();
        if (rowsBetween >= TapeRows) {
            state.SkipWithError("Ctrl+Z took back no row");
            return;
        }
        if (!unchanged(state, t))
            return;
    }
    state.counters["steps"] = t.madeSteps;
    state.counters["presses"] = presses;
    state.counters["rows_between"] = rowsBetween;
    state.counters["undo_ms"] = benchmark::Counter(undoMs, benchmark::Counter::kAvgIterations);
    state.counters["redo_ms"] = benchmark::Counter(redoMs, benchmark::Counter::kAvgIterations);
    state.counters["cpu_ms"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(undoRedoSteps)->Arg(TapeRows)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true)->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The heap the steps hold (glibc's mallinfo2, no timing). A click step: the
// heap the clicked tape took, less what the same rows take in a window
// that recorded no steps (appended one at a time, as the clicks add them,
// so that Qt's arrays grow alike), per step. A Clear All: the heap it adds
// to the tape's own, which it holds aside for Undo; then that undone.
void stepMemory(benchmark::State &state)
{
    ClickedTape &t = clickedTape();
    if (!unchanged(state, t))
        return;
    for (auto _ : state) {
        size_t rowsAlone = 0;
        {
            auto bare = shownWindow();
            Tape *tape = bare->findChild<Tape *>();
            const size_t before = heapInUse();
            for (int r = 0; r < TapeRows; ++r)
                tape->appendRows({t.tape->values(r)});
            settle();
            rowsAlone = heapInUse() - before;
            if (tape->rowCount() != TapeRows) {
                state.SkipWithError("the tape without steps has another length");
                return;
            }
        }
        // Back to the clicked tape's window, the keys' window again.
        activate(t.window.get());
        const QTableWidgetItem *held[] = {t.table->item(0, 0), t.table->item(TapeRows / 2, 2),
                                          t.table->item(TapeRows - 1, 0)};
        const size_t beforeClear = heapInUse();
        t.clearAll->click();
        settle();
        const size_t cleared = heapInUse();
        press(t.window.get(), Qt::Key_Z, Qt::ControlModifier);
        settle();
        const size_t undone = heapInUse();
        if (!unchanged(state, t))
            return;
        // The very items are back, not copies of them.
        const bool sameItems = held[0] == t.table->item(0, 0) && held[1] == t.table->item(TapeRows / 2, 2)
            && held[2] == t.table->item(TapeRows - 1, 0);
        state.counters["steps"] = t.madeSteps;
        state.counters["rows"] = TapeRows;
        state.counters["same_items_back"] = sameItems ? 1 : 0;
        state.counters["rows_bytes_per_row"] = double(rowsAlone) / TapeRows;
        state.counters["rows_and_steps_bytes_per_row"] = double(t.heapOfRowsAndSteps) / TapeRows;
        state.counters["bytes_per_click_step"] = (double(t.heapOfRowsAndSteps) - double(rowsAlone)) / t.madeSteps;
        state.counters["rows_bytes"] = double(rowsAlone);
        state.counters["clear_all_bytes"] = double(cleared) - double(beforeClear);
        state.counters["after_its_undo_bytes"] = double(undone) - double(beforeClear);
        state.counters["clicks"] = t.clicks;
        state.counters["clicking_s"] = t.clickMs / 1e3;
        state.counters["click_us"] = t.clickMs * 1e3 / t.clicks;
    }
}
BENCHMARK(stepMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runWindowBenchmarks(argc, argv, BenchLook::Motif);
}
