// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef TAPEWRITER_H
#define TAPEWRITER_H

#include "tapefile.h"

#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

// Writes the kept tape's file, or removes it, on a thread of its own, so
// that formatting and writing a long tape never hold up the window. One
// request is done at a time; one that comes while another waits replaces it,
// since only the latest tape matters. The thread starts with the first
// request and ends with finish().
class TapeWriter : public QThread
{
    Q_OBJECT

public:
    explicit TapeWriter(const QString &fileName, QObject *parent = nullptr);
    ~TapeWriter() override;

    void write(const KeptRows &rows);
    void remove();
    // Does what is still asked, then ends the thread, and returns once it
    // has: the reason of the last request's failure, or an empty string.
    QString finish();

signals:
    // From the writing thread, so received queued.
    void written();
    void writeFailed(const QString &reason);
    void removeFailed(const QString &reason);

protected:
    void run() override;

private:
    enum Request { Nothing, Write, Remove };
    void ask(int what, const KeptRows &rows);

    const QString fileName;
    QMutex mutex;
    QWaitCondition wake;
    // Guarded by mutex:
    int request = Nothing;
    KeptRows rows;
    bool stopping = false;
    QString lastFailure;
};

#endif // TAPEWRITER_H
