// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef PRIVATEMOUNTS_H
#define PRIVATEMOUNTS_H

#include <QString>

namespace TestSupport {

#ifdef Q_OS_LINUX
// Moves this process into a mount namespace of its own (once), for a
// read-only folder and a full disk that hold for root too; nothing is seen
// outside the process, and threads started afterwards are in it as well.
// False, with the reason in *why, where the system refuses.
bool privateMounts(QString *why);

// The whole process as an unprivileged user while it lives, when the test
// runs as root, so that a folder without write permission refuses a file.
class UnprivilegedUser
{
public:
    UnprivilegedUser();
    ~UnprivilegedUser();
    UnprivilegedUser(const UnprivilegedUser &) = delete;
    UnprivilegedUser &operator=(const UnprivilegedUser &) = delete;
    bool isUnprivileged() const;

private:
    bool switched = false;
};
#endif

} // namespace TestSupport

#endif // PRIVATEMOUNTS_H
