// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calckeys.h"

#include "binopbutton.h"
#include "numbutton.h"

QVector<QAbstractButton *> CalcKeys::all() const
{
    QVector<QAbstractButton *> keys;
    keys.reserve(digits.size() + operations.size() + 4);
    for (NumButton *digit : digits)
        keys.append(digit);
    for (BinOpButton *op : operations)
        keys.append(op);
    // The casts give the list a single element type, which the loop needs. A key that has not been
    // made is still null and is left out, so callers need no null check.
    for (QAbstractButton *key : {static_cast<QAbstractButton *>(equals), static_cast<QAbstractButton *>(clear),
                                 static_cast<QAbstractButton *>(clearAll), static_cast<QAbstractButton *>(help)}) {
        if (key)
            keys.append(key);
    }
    return keys;
}
