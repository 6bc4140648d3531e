// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef MAKER_H
#define MAKER_H

#include <QString>

// Who makes the program: one place for the web domain, the desktop id and
// the line that the help and about boxes end with.
#define KORVANE_DOMAIN "korvane.example"
#define KORVANE_DESKTOP_ID "example.korvane.KorvaneCalc"

// The maker's line, with its year and a link to its web site.
inline QString makerLine()
{
    return QStringLiteral("&copy; 2026 Korvane &mdash; <a href=\"https://%1/\">%1</a>")
        .arg(QStringLiteral(KORVANE_DOMAIN));
}

#endif // MAKER_H
