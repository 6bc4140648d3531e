// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef MAKER_H
#define MAKER_H

// Who makes the program: one place for the web domain, the link and the
// line that the help and about boxes end with.
#define KORVANE_DOMAIN "korvane.example"
#define KORVANE_DESKTOP_ID "example.korvane.KorvaneCalc"
#define KORVANE_MAKER_LINE \
    "&copy; 2026 Korvane &mdash; <a href=\"https://" KORVANE_DOMAIN "/\">" KORVANE_DOMAIN "</a>"

#endif // MAKER_H
