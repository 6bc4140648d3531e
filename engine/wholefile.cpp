// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wholefile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// A disk that fills up half-way takes part of a write without a word; the
// next write then fails with the reason.
bool writeAll(QSaveFile &file, const QByteArray &data)
{
    qint64 written = 0;
    while (written < data.size()) {
        const qint64 n = file.write(data.constData() + written, data.size() - written);
        if (n <= 0)
            return false;
        written += n;
    }
    return true;
}

// The new file comes with the process's group, where the old one had its
// own: it gets the old one's before it takes the old one's place, where the
// user may give it (a group of theirs; root any). Its mode QSaveFile keeps.
void keepGroup(const QSaveFile &file, const QString &fileName)
{
#ifdef Q_OS_UNIX
    struct stat old = {};
    struct stat made = {};
    if (::stat(QFile::encodeName(fileName).constData(), &old) != 0 || ::fstat(file.handle(), &made) != 0
        || made.st_gid == old.st_gid)
        return;
    // Refused for a group that is not the user's: the process's stays.
    const int changed = ::fchown(file.handle(), uid_t(-1), old.st_gid);
    Q_UNUSED(changed)
#else
    Q_UNUSED(file)
    Q_UNUSED(fileName)
#endif
}

// QSaveFile says "is not writable" for an old file on a read-only file
// system, and "No such file or directory" where the file's folder could not
// be made on one: the reason is named as that. Empty where the file, or the
// nearest folder above it that is there, is not on one.
QString readOnlyFileSystem(const QString &fileName)
{
#ifdef Q_OS_UNIX
    QString path = QFileInfo(fileName).absoluteFilePath();
    for (;;) {
        if (::access(QFile::encodeName(path).constData(), W_OK) == 0)
            return QString();
        if (errno == EROFS)
            return qt_error_string(EROFS);
        if (errno != ENOENT)
            return QString();
        const QString above = QFileInfo(path).absolutePath();
        if (above == path)
            return QString();
        path = above;
    }
#else
    Q_UNUSED(fileName)
#endif
    return QString();
}

} // namespace

bool writeWholeFile(const QString &fileName, const QByteArray &data, QString *reason)
{
    QSaveFile file(fileName);
    // QSaveFile writes beside the old file and renames only on commit.
    // Unbuffered, because commit() overlooks a failure to write out its
    // buffer (a full disk) and would put an empty file in place of the old
    // one.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        keepGroup(file, fileName);
        if (writeAll(file, data) && file.commit())
            return true;
    }
    if (reason) {
        *reason = readOnlyFileSystem(fileName);
        if (reason->isEmpty())
            *reason = file.errorString();
    }
    return false;
}
