// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "motiflook.h"

#include "motifstyle.h"

#include <QStyleFactory>

// Picks the style by the Qt version compiled against; the caller receives a newly made object.
QStyle *motifLook()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return new MotifStyle;
#else
    // Looked up at run time: a missing plug-in gives null, not a build error.
    return QStyleFactory::create(QStringLiteral("motif"));
#endif
}
