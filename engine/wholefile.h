// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef WHOLEFILE_H
#define WHOLEFILE_H

#include <QByteArray>
#include <QString>

// Writes data to fileName through QSaveFile: the file is replaced only once
// every byte is written, so a failure leaves any old file as it was. The new
// file keeps the old one's mode, and its group where the user may set it. On
// failure returns false and puts the reason into *reason.
bool writeWholeFile(const QString &fileName, const QByteArray &data, QString *reason);

#endif // WHOLEFILE_H
