// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef KEYBOARDREFERENCE_H
#define KEYBOARDREFERENCE_H

#include "calckeys.h"

#include <QObject>
#include <QString>
#include <QVector>

class QMenu;
class QMessageBox;
class QWidget;

// The list of the keyboard's keys that F1 opens, and the help box's
// "Keyboard Shortcuts…" button: each key of the calculator with the keys of
// the keyboard that press it and what it does, the keys beyond the keypad,
// the View menu's shortcuts, and the letters that are not the key of that
// caption (E is exp; the exponent mark E is typed with X). It is made anew
// from the keys, their operations and the View menu each time it opens, so
// it says what they do, in the language of the moment. The list is a table
// that a screen reader walks cell by cell, its columns named.
class KeyboardReference : public QObject
{
    Q_OBJECT

public:
    // One line of the list: what to press, the calculator's key it acts as
    // (empty for none), and what it does.
    struct Line
    {
        QString keyboard;
        QString key;
        QString does;
    };

    KeyboardReference(QWidget *window, const CalcKeys &keys, QMenu *viewMenu);

    // Gives the box an OK button and one that opens the list once the box
    // has closed.
    void offerIn(QMessageBox *box);
    // Shows the list over the window until it is closed.
    void open();

    QVector<Line> lines() const;
    // The letters that press another key than the one with that caption.
    QStringList letterNotes() const;

private:
    QWidget *window;
    CalcKeys keys;
    QMenu *viewMenu;
};

#endif // KEYBOARDREFERENCE_H
