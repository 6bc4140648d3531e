// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef TAPELOCK_H
#define TAPELOCK_H

#include <QLockFile>
#include <QString>

// The lock that makes one running copy of the calculator the keeper of the
// kept tape: tape.lock beside the tape's file (QLockFile). Only the copy
// holding it writes or deletes the file.
//
// A lock left by a copy that ended without releasing it (a crash, a kill)
// is taken over: the lock's file names the process, the program and the
// host, and a process that is gone from this host, or is another program
// now, holds nothing. Age alone never makes a lock stale, since a copy may
// run for weeks without touching it: the lock of a copy on another host (a
// home folder shared over the network) holds until that copy releases it.
class TapeLock
{
public:
    enum Outcome {
        Taken,         // this copy holds it (also when it already did)
        HeldByAnother, // another running copy holds it
        NotPossible,   // no lock can be made there: no permission, no room, a read-only disk
    };

    explicit TapeLock(const QString &tapeFile);

    // Tries once, without waiting; makes the tape's folder where there is
    // none yet.
    Outcome take();
    void release();
    bool isHeld() const { return lock.isLocked(); }
    // The copy that holds the lock, as its file names it; false where the
    // file cannot be read.
    bool holder(qint64 *pid, QString *host) const;
    QString fileName() const { return path; }

private:
    QString path;
    QLockFile lock;
};

#endif // TAPELOCK_H
