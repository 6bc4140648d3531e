// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef BENCHSUPPORT_H
#define BENCHSUPPORT_H

// What the window benchmarks share.

#include <QString>

class QAbstractButton;
class QWidget;

// Numbers of mixed magnitudes and lengths, for the number-to-text functions.
inline constexpr double mixedValues[] = {0.1 + 0.2, -1.0 / 3, 1e-300, 6.02214076e23, -42.5, 1234567890123.0,
                                         5e-324, 2.0 / 3, 1e21, -7.0, 3.141592653589793, 1.7976931348623157e308};

// The visible key with that caption, or null.
QAbstractButton *visibleKey(QWidget *window, const QString &caption);

enum class BenchLook { Default, Motif };

// Runs the benchmarks the command line asks for in a QApplication,
// offscreen unless a platform is set, with its settings and data in a
// temporary home instead of the user's; in the Motif look the program starts
// with when asked.
int runWindowBenchmarks(int argc, char **argv, BenchLook look);

#endif // BENCHSUPPORT_H
