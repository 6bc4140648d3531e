// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tapelock.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Only the last suffix is replaced: tape.txt gives tape.lock in the same folder.
QString lockName(const QString &tapeFile)
{
    const QFileInfo file(tapeFile);
    return file.absoluteDir().filePath(file.completeBaseName() + QStringLiteral(".lock"));
}

} // namespace

// lock is built from path, so path must stay declared first in the class.
TapeLock::TapeLock(const QString &tapeFile)
    : path(lockName(tapeFile)), lock(path)
{
    // Stale only when its process is gone: see the header.
    lock.setStaleLockTime(0);
}

TapeLock::Outcome TapeLock::take()
{
    // QLockFile forbids locking again while held, and TapeStore calls this before every write.
    if (lock.isLocked())
        return Taken;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (lock.tryLock(0))
        return Taken;
    // Errors other than LockFailedError give NotPossible, on which mayKeep() still allows writing.
    return lock.error() == QLockFile::LockFailedError ? HeldByAnother : NotPossible;
}

void TapeLock::release()
{
    if (lock.isLocked())
        lock.unlock();
}

bool TapeLock::holder(qint64 *pid, QString *host) const
{
    QString program;
    return lock.getLockInfo(pid, host, &program);
}
