// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keypadfocus.h"

#include "binopbutton.h"
#include "calckeys.h"
#include "operationcatalogue.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

// Hands the focus from an operation key on a keypad being hidden to a key on the other keypad. The
// constructor installs the event filter on both; on a Hide event eventFilter() asks counterpart()
// for the key to focus, and where there is none leaves the focus to Qt. The CalcKeys are held by
// reference and have to outlive this object.
KeypadFocus::KeypadFocus(const CalcKeys &keys, QWidget *scientific, QWidget *standard)
    : QObject(scientific), keys(keys), scientific(scientific), standard(standard)
{
    scientific->installEventFilter(this);
    standard->installEventFilter(this);
}

bool KeypadFocus::eventFilter(QObject *watched, QEvent *event)
{
    // The hide event comes before Qt moves the focus off the hidden keypad.
    if (event->type() == QEvent::Hide && (watched == scientific || watched == standard)) {
        auto *keypad = static_cast<QWidget *>(watched);
        auto *key = qobject_cast<BinOpButton *>(QApplication::focusWidget());
        if (key && keypad->isAncestorOf(key)) {
            if (BinOpButton *there = counterpart(key, keypad == scientific ? standard : scientific))
                there->setFocus(Qt::OtherFocusReason);
        }
    }
    return QObject::eventFilter(watched, event);
}

BinOpButton *KeypadFocus::counterpart(const BinOpButton *key, const QWidget *keypad) const
{
    const Operation *row = findOperation(key->operation());
    if (!row)
        return nullptr;
    int column = -1;
    // Without a standard column the scientific one is used, at most 3: a key in column 5 looks for
    // standard column 3. Towards the scientific keypad column stays -1, so only the same operation
    // matches.
    if (keypad == standard)
        column = row->standardColumn >= 0 ? row->standardColumn : qMin(row->scientificColumn, 3);
    BinOpButton *nearest = nullptr;
    for (BinOpButton *other : keys.operations) {
        if (!keypad->isAncestorOf(other))
            continue;
        const Operation *otherRow = findOperation(other->operation());
        if (otherRow == row)
            return other;
        if (otherRow && column >= 0 && otherRow->standardColumn == column)
            nearest = other;
    }
    return nearest;
}
