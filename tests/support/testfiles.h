// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef TESTFILES_H
#define TESTFILES_H

// Files that the tests write and read back, and the kept tape's cells
// compared. Header-only, so that the engine tests and the fuzz targets,
// which link no support library, have it too.

#include "tapefile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QTest>

#include <cmath>
#include <cstring>

namespace TestSupport {

// What the file holds, or "(unreadable)", which no test writes.
inline QByteArray fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Writes the whole file, and its folder where there is none yet; fails the
// test where it cannot.
inline void writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(data), qint64(data.size()));
}

// Every entry of the folder, hidden ones too, by name.
inline QStringList folderListing(const QString &path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// Bytes in no format at all, as a damaged file holds; the same ones for the
// same seed, so that a failure can be repeated.
inline QByteArray randomBytes(int size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator random(seed);
    for (char &b : bytes)
        b = char(random.bounded(256));
    return bytes;
}

// The same double: the same bits, or any NaN for a NaN (its sign and
// payload are nothing a user sees).
inline bool sameDouble(double a, double b)
{
    return std::isnan(a) ? std::isnan(b) : std::memcmp(&a, &b, sizeof a) == 0;
}

// The same cell of a kept tape: the same kind, and the same double for a
// number, the same text otherwise.
inline bool sameCell(const KeptCell &a, const KeptCell &b)
{
    return a.kind == b.kind && (a.kind == KeptCell::Number ? sameDouble(a.value, b.value) : a.text == b.text);
}

} // namespace TestSupport

#endif // TESTFILES_H
