// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window keeps between runs: the view mode, restored at start, the
// current number, written at every orderly end and never read back, the
// window's place and size, and, when the user asks for it, the tape.
#include "calcwindow.h"

#include "calcwindowform.h"
#include "lasttapewrite.h"
#include "screenfit.h"
#include "tapestore.h"

#include <QRect>
#include <QSettings>
#include <QTableWidget>
#include <QVariant>

#include <limits>

namespace {

// A key of its own beside "mode" and "val": the frame's top-left corner and
// the size inside it, in device-independent pixels.
const QString GeometryKey = QStringLiteral("geometry");

} // namespace

void CalcWindow::restoreMode(QSettings &settings)
{
    // QVariant::toInt() wraps a number beyond the int range around (a stored
    // 4294967298 would read as 2); such a value converts to no integer.
    bool ok = false;
    const qlonglong stored = settings.value(QStringLiteral("mode"), QVariant(1)).toLongLong(&ok);
    if (ok && stored >= std::numeric_limits<int>::min() && stored <= std::numeric_limits<int>::max())
        setMode(int(stored));
}

void CalcWindow::restorePlace(QSettings &settings)
{
    screenFit = new ScreenFit(this, ui->tableWidget);
    // Anything but a rectangle reads as none.
    screenFit->restore(settings.value(GeometryKey).toRect());
}

void CalcWindow::saveSettings(QSettings &settings)
{
    curNumber.makeDouble();
    settings.setValue(QStringLiteral("val"), QVariant(curNumber.value));
    settings.setValue(QStringLiteral("mode"), QVariant(mode));
    settings.setValue(GeometryKey, QVariant(screenFit->savedGeometry()));
}

void CalcWindow::keepTape(TapeMenu *tapeMenu, TapeClipboard *clipboard)
{
    keptTape = new TapeStore(tape, tapeMenu, this);
    if (keptTape->restore())
        resumeFromTape();
    lastTapeWrite = new LastTapeWrite(keptTape, clipboard, this);
}

// While the history still stands: the table goes before the window's other
// children. After the run's end (LastTapeWrite), nothing is left to write.
void CalcWindow::keepTapeNow()
{
    keptTape->keepAtTheEnd();
}

void CalcWindow::endUnattended()
{
    lastTapeWrite->unattended();
}

int CalcWindow::endStatus() const
{
    return lastTapeWrite->tapeKept() ? 0 : 1;
}
