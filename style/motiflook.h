// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef MOTIFLOOK_H
#define MOTIFLOOK_H

class QStyle;

// The style the program starts with: on Qt 5 the Motif style plug-in when it
// is installed, on Qt 6 the program's own MotifStyle; null where neither is
// there, which leaves Qt's default. Set it before the QApplication is made.
QStyle *motifLook();

#endif // MOTIFLOOK_H
