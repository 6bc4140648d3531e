// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "benchsupport.h"

#include "motiflook.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QStyle>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// Finds buttons by caption for the benchmarks and runs these under a QApplication whose platform,
// folders and style are set before it is constructed.
QAbstractButton *visibleKey(QWidget *window, const QString &caption)
{
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
        // isVisible() is false until the window itself is shown, so show it before looking up a
        // key.
        if (b->text() == caption && b->isVisible())
            return b;
    }
    return nullptr;
}

int runWindowBenchmarks(int argc, char **argv, BenchLook look)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Declared before the application, so it is destroyed after it and the folder outlasts
    // everything that writes there.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.filePath(QStringLiteral("config")));
    QCoreApplication::setOrganizationName(QStringLiteral("Korvane"));
    QCoreApplication::setApplicationName(QStringLiteral("KorvaneCalcBench"));
    if (look == BenchLook::Motif) {
        if (QStyle *motif = motifLook())
            QApplication::setStyle(motif);
    }
    QApplication app(argc, argv);
    // QApplication has already taken its own options out of argc and argv.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
