// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef CANNOTRUN_H
#define CANNOTRUN_H

#include <QByteArray>
#include <QTest>

namespace TestSupport {

// Under CI=true a test that cannot run fails, so that a green run means
// every test ran.
inline bool cannotRunFails()
{
    return qgetenv("CI") == "true";
}

} // namespace TestSupport

// In place of QSKIP where a test cannot run for want of something this
// system lacks (a package, a permission, mount namespaces), as opposed to a
// platform or build it is not meant for: skips with the reason, or fails
// with it under CI=true. `reason` is a const char *, as for QSKIP; say what
// is missing and how to get it.
#define KORVANE_CANNOT_RUN(reason)                                                           \
    do {                                                                                     \
        if (TestSupport::cannotRunFails())                                                   \
            QFAIL((QByteArrayLiteral("cannot run under CI=true: ") + (reason)).constData()); \
        QSKIP(reason);                                                                       \
    } while (false)

#endif // CANNOTRUN_H
