// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "isprevista.h"

// Picks out Windows before Vista, which is 6.0.
bool isPreVista(const QOperatingSystemVersion &version)
{
    // Without the type test, Android 5 would pass.
    return version.type() == QOperatingSystemVersion::Windows && version.majorVersion() < 6;
}
