// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "privatemounts.h"

#ifdef Q_OS_LINUX
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QtGlobal>

#include <cerrno>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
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
        if (!reason.isEmpty())
            reason += QStringLiteral(" (mounting needs root, or CAP_SYS_ADMIN in a container)");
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

std::optional<RefusingFolder::Kind> RefusingFolder::kindNamed(const QString &name)
{
    if (name == QLatin1String("permission"))
        return NoWritePermission;
    if (name == QLatin1String("read-only"))
        return ReadOnlyFileSystem;
    if (name == QLatin1String("full"))
        return FullDisk;
    return std::nullopt;
}

RefusingFolder::RefusingFolder(Kind refusal, const QString &folder, const QString &topFolder)
    : kind(refusal),
      path(QDir::cleanPath(QDir(folder).absolutePath())),
      top(QDir::cleanPath(QDir(topFolder).absolutePath()))
{
}

RefusingFolder::~RefusingFolder()
{
    regainPrivileges();
    if (mounted)
        ::umount2(QFile::encodeName(path).constData(), MNT_DETACH);
    for (int i = changed.size() - 1; i >= 0; --i)
        ::chmod(changed.at(i).path.constData(), changed.at(i).mode);
}

void RefusingFolder::setUp(const QString &oldFile, const QByteArray &contents)
{
    const QByteArray folder = QFile::encodeName(path);
    if (kind == ReadOnlyFileSystem || kind == FullDisk) {
        QString why;
        if (!privateMounts(&why)) {
            reason = QStringLiteral("no private mounts here: ") + why;
            return;
        }
    }
    if (kind == FullDisk) {
        // The old file goes onto the small file system, and takes room there.
        QVERIFY2(::mount("tmpfs", folder.constData(), "tmpfs", 0, "size=16k") == 0,
                 qPrintable(qt_error_string(errno)));
        mounted = true;
    }
    writeFile(oldFile, contents);
    if (QTest::currentTestFailed())
        return;

    switch (kind) {
    case NoWritePermission:
        openTheWay();
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(changeMode(folder, 0555, false), qPrintable(qt_error_string(errno)));
        dropPrivileges(QDir(path).filePath(QStringLiteral("probe")), QIODevice::WriteOnly,
                       QStringLiteral("cannot run as a user without write permission here"));
        break;
    case NoReadPermission:
        // The folder stays the unprivileged user's to write in, so that
        // only the reading fails. The file's mode is left as it is made
        // here: the program may have moved the file aside by the end.
        QVERIFY(QFile::setPermissions(oldFile, QFile::ReadOwner | QFile::WriteOwner));
        openTheWay();
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(changeMode(folder, 0777, false), qPrintable(qt_error_string(errno)));
        dropPrivileges(oldFile, QIODevice::ReadOnly,
                       QStringLiteral("cannot run as a user without permission to read here"));
        break;
    case ReadOnlyFileSystem:
        QVERIFY2(::mount(folder.constData(), folder.constData(), nullptr, MS_BIND, nullptr) == 0,
                 qPrintable(qt_error_string(errno)));
        mounted = true;
        QVERIFY2(::mount(nullptr, folder.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0,
                 qPrintable(qt_error_string(errno)));
        break;
    case FullDisk: {
        // Fill what the old file left free.
        QFile filler(QDir(path).filePath(QStringLiteral("filler")));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        break;
    }
    }
    ready = reason.isEmpty();
}

QString RefusingFolder::errorText() const
{
    switch (kind) {
    case NoWritePermission:
    case NoReadPermission:
        return qt_error_string(EACCES);
    case ReadOnlyFileSystem:
        return qt_error_string(EROFS);
    case FullDisk:
        return qt_error_string(ENOSPC);
    }
    return QString();
}

void RefusingFolder::regainPrivileges()
{
    unprivileged.reset();
}

// Gives the folder that mode, or its own with that mode added; the old one
// comes back on destruction.
bool RefusingFolder::changeMode(const QByteArray &target, unsigned mode, bool added)
{
    struct stat status = {};
    if (::stat(target.constData(), &status) != 0)
        return false;
    const unsigned old = status.st_mode & 07777;
    const unsigned wanted = added ? old | mode : mode;
    if (wanted == old)
        return true;
    changed.append({target, old});
    return ::chmod(target.constData(), wanted) == 0;
}

// Lets the unprivileged user read and pass through every folder from the
// top down to the folder's parent. Group too: the group of root stays the
// process's group.
void RefusingFolder::openTheWay()
{
    QString folder = QFileInfo(path).path();
    QVERIFY2(folder == top || folder.startsWith(top + QLatin1Char('/')),
             qPrintable(top + QStringLiteral(" is not above ") + path));
    for (;;) {
        QVERIFY2(changeMode(QFile::encodeName(folder), 0055, true), qPrintable(qt_error_string(errno)));
        if (folder == top)
            break;
        folder = QFileInfo(folder).path();
    }
}

// Runs on as the unprivileged user where that user cannot open the probe
// as refused; otherwise stays root, says why not, and removes a probe it
// made.
void RefusingFolder::dropPrivileges(const QString &probe, QIODevice::OpenModeFlag refused, const QString &whyNot)
{
    unprivileged = std::make_unique<UnprivilegedUser>();
    QFile file(probe);
    const bool switched = unprivileged->isUnprivileged();
    if (!switched || file.open(refused)) {
        unprivileged.reset();
        if (refused == QIODevice::WriteOnly)
            file.remove();
        reason = whyNot
            + (switched ? QStringLiteral(" (the file's mode does not bind this user: it has CAP_DAC_OVERRIDE, "
                                         "or the file system ignores modes)")
                        : QStringLiteral(" (root cannot become user 65534 here: it lacks CAP_SETUID)"));
    }
}

} // namespace TestSupport
#endif
