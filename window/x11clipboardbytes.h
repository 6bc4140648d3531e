// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef X11CLIPBOARDBYTES_H
#define X11CLIPBOARDBYTES_H

#include <QByteArray>

#include <optional>

// The clipboard's text on X11 as the program that owns the clipboard hands
// it over (UTF8_STRING, or STRING where it offers no UTF-8), before Qt makes
// a QString of it: Qt 5 stops at the first NUL there, so that "5\0hello"
// reads as "5". Asked on an X connection of its own, waiting at most
// timeoutMs for the owner. None where it cannot be had: no X11 in this
// build, no display, no owner or no answer, or a text too long for one
// transfer (hundreds of kilobytes, handed over in pieces).
std::optional<QByteArray> x11ClipboardBytes(int timeoutMs);

#endif // X11CLIPBOARDBYTES_H
