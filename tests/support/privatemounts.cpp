// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "privatemounts.h"

#ifdef Q_OS_LINUX
#include <QtGlobal>

#include <cerrno>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace TestSupport {

bool privateMounts(QString *why)
{
    static int state = -1;
    static QString reason;
    if (state < 0) {
        if (::unshare(CLONE_NEWNS) != 0)
            reason = QStringLiteral("unshare(CLONE_NEWNS): ") + qt_error_string(errno);
        else if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            reason = QStringLiteral("making the mounts private: ") + qt_error_string(errno);
        state = reason.isEmpty() ? 1 : 0;
    }
    *why = reason;
    return state == 1;
}

UnprivilegedUser::UnprivilegedUser()
{
    if (::geteuid() == 0)
        switched = ::seteuid(65534) == 0;
}

UnprivilegedUser::~UnprivilegedUser()
{
    if (switched && ::seteuid(0) != 0)
        qFatal("cannot become root again");
}

bool UnprivilegedUser::isUnprivileged() const
{
    return ::geteuid() != 0;
}

} // namespace TestSupport
#endif
