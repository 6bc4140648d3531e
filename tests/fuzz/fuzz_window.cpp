// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

// Bytes become what a user does to a real window: clicks on its keys and
// history cells, keys of the keyboard, the View menu's items, the tape's
// context menu and pastes (windowsteps.h); after every step the
// calculation state must be consistent. One window serves every input and
// is reset before each (reusedwindow.h). With KORVANE_FUZZ_CHECK_RESET=1
// each input runs again on a fresh window, which must start as the reset
// one did and show the same after every step. KORVANE_FUZZ_STEPS=1 lists
// the steps with the bytes that pick them, for writing seeds, and tells
// each step of an input with what the window shows after it, for reading
// one that failed.
#include "boxcloser.h"
#include "calcwindow.h"
#include "motiflook.h"
#include "reusedwindow.h"
#include "uitestfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QStyle>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

QApplication *app = nullptr;
bool checkReset = false;
bool listSteps = false;

// Runs the input on the window, checking the invariants after every step;
// with a trace, what the window shows after each step is added to it.
void runChecked(CalcWindow *window, WindowSteps &steps, const uint8_t *data, size_t size, QStringList *trace)
{
    QGuiApplication::clipboard()->clear();
    steps.run(data, size, [&](const QString &step) {
        const QString broken = TestSupport::brokenInvariant(*window);
        if (!broken.isEmpty()) {
            std::fprintf(stderr, "broken invariant after \"%s\": %s\n", qPrintable(step), qPrintable(broken));
            std::abort();
        }
        if (trace || listSteps) {
            const QString seen = step + QLatin1Char('\n') + ReusedWindow::seen(*window, false);
            if (listSteps)
                std::fprintf(stderr, "%s\n\n", qPrintable(seen));
            if (trace)
                *trace << seen;
        }
    });
}

void compare(const char *what, const QString &reused, const QString &fresh)
{
    if (reused == fresh)
        return;
    std::fprintf(stderr, "the reset window differs from a fresh one %s\n--- reset window:\n%s\n--- fresh window:\n%s\n",
                 what, qPrintable(reused), qPrintable(fresh));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    TestSupport::initUiTestMain();
    app = new QApplication(*argc, *argv);
    // The program's look, as main() sets it.
    if (QStyle *motif = motifLook())
        QApplication::setStyle(motif);
    new BoxCloser(app);
    checkReset = qEnvironmentVariableIntValue("KORVANE_FUZZ_CHECK_RESET") != 0;
    listSteps = qEnvironmentVariableIntValue("KORVANE_FUZZ_STEPS") != 0;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Made at the first input and kept to the end of the process.
    static ReusedWindow *reused = nullptr;
    if (!reused) {
        reused = new ReusedWindow;
        if (listSteps) {
            const QStringList names = reused->steps().names();
            for (int i = 0; i < names.size(); ++i)
                std::fprintf(stderr, "%3d 0x%02x %s\n", i, i, qPrintable(names.at(i)));
            const QStringList boxes = reused->steps().boxNames();
            for (int i = 0; i < boxes.size(); ++i)
                std::fprintf(stderr, "    box, then 0x%02x: %s\n", i, qPrintable(boxes.at(i)));
        }
    }
    reused->reset();
    if (!checkReset) {
        runChecked(reused->window(), reused->steps(), data, size, nullptr);
        return 0;
    }
    const QString start = ReusedWindow::seen(*reused->window(), true);
    QStringList trace;
    runChecked(reused->window(), reused->steps(), data, size, &trace);

    const std::unique_ptr<CalcWindow> fresh = ReusedWindow::freshWindow();
    compare("before the input", start, ReusedWindow::seen(*fresh, true));
    WindowSteps freshSteps(fresh.get());
    QStringList freshTrace;
    runChecked(fresh.get(), freshSteps, data, size, &freshTrace);
    QStringList steps;
    for (int i = 0; i < trace.size() && i < freshTrace.size(); ++i) {
        steps << trace.at(i).section(QLatin1Char('\n'), 0, 0);
        compare(qPrintable(QStringLiteral("after step %1 of: %2").arg(i + 1).arg(steps.join(QStringLiteral(", ")))),
                trace.at(i), freshTrace.at(i));
    }
    return 0;
}
