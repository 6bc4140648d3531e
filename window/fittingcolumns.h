// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef FITTINGCOLUMNS_H
#define FITTINGCOLUMNS_H

#include <QBasicTimer>
#include <QFont>
#include <QHash>
#include <QObject>
#include <QVector>

#include <climits>

class Tape;

// Keeps every digit of the history's cells in view with large fonts (a
// screen at 192 dpi, a 16 pt application font): a column grows to fit its
// longest text, never below the width it was given, and the history asks
// for the room its columns take, so the window grows with it, within the
// screen; past that the history scrolls sideways. With everyday fonts the
// columns keep their widths and the window its size.
class FittingColumns : public QObject
{
    Q_OBJECT

public:
    explicit FittingColumns(Tape *tape);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    void fitRows(int firstRow);
    void fitAll();
    // Grows the columns to the texts of rows [first, end).
    void measure(int first, int end);
    void askForRoom();
    qreal advance(char32_t character);

    Tape *tape;
    // Each character's advance in the font last measured, measured once.
    QFont measuredFont;
    qreal latinAdvances[256];
    QHash<char32_t, qreal> otherAdvances;
    // The widths the columns were given, the least they keep.
    QVector<int> givenWidths;
    // A long stretch of changed rows (a tape restored, recomputed or brought
    // back by Undo) is measured in slices after the event that changed it,
    // the rows in view at once: from this row on, while the timer runs.
    int pendingFrom = INT_MAX;
    QBasicTimer slices;
    // The row numbers' digits when the history last asked for room.
    int rowDigits = 0;
};

#endif // FITTINGCOLUMNS_H
