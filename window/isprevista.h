// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef ISPREVISTA_H
#define ISPREVISTA_H

#include <QOperatingSystemVersion>

// True on a Windows older than Vista, whose fonts lack the subscript
// characters of the logarithm keys' tool tips.
bool isPreVista(const QOperatingSystemVersion &version = QOperatingSystemVersion::current());

#endif // ISPREVISTA_H
