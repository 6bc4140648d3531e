// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef CALCKEYS_H
#define CALCKEYS_H

#include <QVector>

class BinOpButton;
class NumButton;
class QAbstractButton;
class QPushButton;

// The window's keys by what they do, as the window makes them: what the
// capabilities beside the window are handed instead of looking for keys by
// caption or shortcut. Every key is a child of the window; this owns none.
struct CalcKeys
{
    QVector<NumButton *> digits;        // 1 to 9, 0, the point and the exponent mark
    QVector<BinOpButton *> operations;  // the scientific keys, then the standard ones
    BinOpButton *equals = nullptr;
    QPushButton *clear = nullptr;
    QPushButton *clearAll = nullptr;
    QPushButton *help = nullptr;

    // Every key.
    QVector<QAbstractButton *> all() const;
};

#endif // CALCKEYS_H
