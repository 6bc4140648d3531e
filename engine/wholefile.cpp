// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wholefile.h"

#include <QSaveFile>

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

} // namespace

bool writeWholeFile(const QString &fileName, const QByteArray &data, QString *reason)
{
    QSaveFile file(fileName);
    // QSaveFile writes beside the old file and renames only on commit.
    // Unbuffered, because commit() overlooks a failure to write out its
    // buffer (a full disk) and would put an empty file in place of the old
    // one.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && writeAll(file, data) && file.commit())
        return true;
    if (reason)
        *reason = file.errorString();
    return false;
}
