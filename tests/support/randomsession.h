// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef RANDOMSESSION_H
#define RANDOMSESSION_H

// A user's session as data, for tests that compare two windows: random
// actions (keys clicked, history cells clicked, Up and Down, pastes,
// Backspace), played on a window as a user makes them, and everything the
// window holds read back bit for bit.

#include <QString>
#include <QVector>

class CalcWindow;

namespace Session {

struct Action
{
    enum Kind { Key, Cell, Recall, Paste, Backspace };

    int kind = Key;
    // Key: the caption ("CA" stands for the clear-all key, whatever it
    // shows); Recall: "Up" or "Down"; Paste: the clipboard's text.
    QString text;
    // Cell: taken modulo the rows and columns there are when it is played.
    int row = 0;
    int column = 0;
};

using Actions = QVector<Action>;

// count random actions of the scientific view's keys, cells, recalls and
// pastes (some of which are refused), the same for the same seed.
Actions randomActions(quint32 seed, int count);

// A new window, shown in the scientific view, with nothing kept.
CalcWindow *newWindow();
void play(CalcWindow *window, const Action &action);
void play(CalcWindow *window, const Actions &actions);
// The action to type a number: its text pasted.
Action paste(const QString &text);

// Every cell (each number's kind, text and bits, and where it came from;
// each operation), the display line, the clear-all key's caption and the
// calculation's state.
QString everything(const CalcWindow *window);
QString describe(const Actions &actions);

} // namespace Session

#endif // RANDOMSESSION_H
