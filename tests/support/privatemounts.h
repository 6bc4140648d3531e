// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef PRIVATEMOUNTS_H
#define PRIVATEMOUNTS_H

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QVector>

#include <memory>
#include <optional>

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

// A folder that refuses what a test needs refused while the object lives:
// the writing of a file in it, or the reading of the file it holds. All of
// it but the old file's own mode is undone on destruction, also when a
// check fails or skips half-way.
class RefusingFolder
{
public:
    enum Kind {
        NoWritePermission,  // the folder read-only for everyone, the process an unprivileged user
        ReadOnlyFileSystem, // the folder mounted read-only onto itself
        FullDisk,           // a small file system on the folder, filled up
        NoReadPermission,   // the file readable by root alone, the process an unprivileged user
    };
    // The kind by its name in the tests' tables: "permission", "read-only"
    // or "full"; none for any other name.
    static std::optional<Kind> kindNamed(const QString &name);

    // For the kinds that run as an unprivileged user, the folders from
    // topFolder down to the folder's parent are opened to others for
    // reading and passing through; topFolder must be one of them.
    RefusingFolder(Kind refusal, const QString &folder, const QString &topFolder);
    ~RefusingFolder();
    RefusingFolder(const RefusingFolder &) = delete;
    RefusingFolder &operator=(const RefusingFolder &) = delete;

    // Writes the old file, one in the folder, when the kind needs it: onto
    // the small file system before it fills, and before the folder turns
    // read-only or loses its permissions; then makes the folder refuse. A
    // check that fails here fails the test: see QTest::currentTestFailed().
    void setUp(const QString &oldFile, const QByteArray &contents);
    bool refuses() const { return ready; }
    // Why this system refuses to set the folder up, for KORVANE_CANNOT_RUN
    // (cannotrun.h); empty otherwise.
    QString whyNot() const { return reason; }
    // Words of the error that a refused write gives.
    QString errorText() const;
    // Root again, for the checks after the refused work.
    void regainPrivileges();

private:
    bool changeMode(const QByteArray &target, unsigned mode, bool added);
    void openTheWay();
    void dropPrivileges(const QString &probe, QIODevice::OpenModeFlag refused, const QString &whyNot);

    struct OldMode
    {
        QByteArray path;
        unsigned mode;
    };

    Kind kind;
    QString path;
    QString top;
    QVector<OldMode> changed; // the folders whose mode changed, in order
    std::unique_ptr<UnprivilegedUser> unprivileged;
    bool mounted = false;
    bool ready = false;
    QString reason;
};
#endif

} // namespace TestSupport

#endif // PRIVATEMOUNTS_H
