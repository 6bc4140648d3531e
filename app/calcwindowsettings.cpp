// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window keeps between runs: the view mode, restored at start, the
// current number, written at every orderly end and never read back, and,
// when the user asks for it, the tape.
#include "calcwindow.h"

#include "tapestore.h"

#include <QSettings>
#include <QVariant>

#include <limits>

void CalcWindow::restoreMode(QSettings &settings)
{
    // QVariant::toInt() wraps a number beyond the int range around (a stored
    // 4294967298 would read as 2); such a value converts to no integer.
    bool ok = false;
    const qlonglong stored = settings.value(QStringLiteral("mode"), QVariant(1)).toLongLong(&ok);
    if (ok && stored >= std::numeric_limits<int>::min() && stored <= std::numeric_limits<int>::max())
        setMode(int(stored));
}

void CalcWindow::saveSettings(QSettings &settings)
{
    curNumber.makeDouble();
    settings.setValue(QStringLiteral("val"), QVariant(curNumber.value));
    settings.setValue(QStringLiteral("mode"), QVariant(mode));
}

void CalcWindow::keepTape(TapeMenu *tapeMenu)
{
    keptTape = new TapeStore(tape, tapeMenu, this);
    if (keptTape->restore())
        resumeFromTape();
}

// While the history still stands: the table goes before the window's other
// children.
void CalcWindow::keepTapeNow()
{
    keptTape->keepNow();
}
