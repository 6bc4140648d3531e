// What the window keeps between runs: the view mode, restored at start, and
// the current number, written at every orderly end and never read back.
#include "calcwindow.h"

#include <QSettings>
#include <QVariant>

void CalcWindow::restoreMode(QSettings &settings)
{
    bool ok = false;
    const int stored = settings.value(QStringLiteral("mode"), QVariant(1)).toInt(&ok);
    if (ok)
        setMode(stored);
}

void CalcWindow::saveSettings(QSettings &settings)
{
    curNumber.makeDouble();
    settings.setValue(QStringLiteral("val"), QVariant(curNumber.value));
    settings.setValue(QStringLiteral("mode"), QVariant(mode));
}
