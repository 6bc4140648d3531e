// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tapewriter.h"

#include "wholefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

#include <utility>

TapeWriter::TapeWriter(const QString &fileName, QObject *parent)
    : QThread(parent), fileName(fileName)
{
    setObjectName(QStringLiteral("TapeWriter"));
}

TapeWriter::~TapeWriter()
{
    finish();
}

void TapeWriter::write(const KeptRows &rows)
{
    ask(Write, rows);
}

void TapeWriter::remove()
{
    ask(Remove, KeptRows());
}

void TapeWriter::ask(int what, const KeptRows &tape)
{
    QMutexLocker lock(&mutex);
    request = what;
    rows = tape;
    wake.wakeOne();
    // Requests and finish() come from the one thread that owns this
    // object, so the thread is either waiting for work or not running.
    if (!isRunning())
        start();
}

QString TapeWriter::finish()
{
    {
        QMutexLocker lock(&mutex);
        stopping = true;
        wake.wakeOne();
    }
    wait();
    QMutexLocker lock(&mutex);
    stopping = false;
    return lastFailure;
}

void TapeWriter::run()
{
    QMutexLocker lock(&mutex);
    for (;;) {
        while (request == Nothing && !stopping)
            wake.wait(&mutex);
        if (request == Nothing)
            return;
        const int what = request;
        KeptRows tape = std::move(rows);
        rows = KeptRows();
        request = Nothing;
        lock.unlock();

        QString reason;
        bool ok = true;
        if (what == Write && QFileInfo(fileName).isSymLink()) {
            // QSaveFile would write where the link leads: one put there
            // during the run is left as it is, and nothing written.
            ok = false;
            reason = QCoreApplication::translate("CalcWindow", "A symbolic link is in its place, and the calculator "
                                                               "writes nothing through it.");
        } else if (what == Write) {
            QDir().mkpath(QFileInfo(fileName).absolutePath());
            ok = writeWholeFile(fileName, keptTapeFile(tape), &reason);
        } else {
            QFile file(fileName);
            if (file.exists() && !file.remove()) {
                ok = false;
                reason = file.errorString();
            }
        }
        tape = KeptRows();
        if (ok && what == Write)
            emit written();
        else if (!ok && what == Write)
            emit writeFailed(reason);
        else if (!ok)
            emit removeFailed(reason);

        lock.relock();
        lastFailure = ok ? QString() : reason;
    }
}
