// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef RESULTANNOUNCER_H
#define RESULTANNOUNCER_H

#include <QWidget>

// The calculator's voice for a screen reader: announce() has the words
// spoken at once, wherever the keyboard focus is. Screen readers speak text
// changes only of the object with the focus, and Orca 43 knows no
// announcement event; a notification that is shown is spoken, and one
// inside a status bar is spoken plainly, without the word "notification"
// before it. So this is an empty status bar that paints nothing and takes
// no input, holding one notification that is shown anew, the words as its
// name, for each announcement. Nothing is made or shown while no assistive
// tool listens.
class ResultAnnouncer : public QWidget
{
    Q_OBJECT

public:
    explicit ResultAnnouncer(QWidget *window);

public slots:
    // Speaks words, as they are: a number goes through SpokenWords first.
    void announce(const QString &words);

signals:
    // Each announcement, also while no assistive tool listens.
    void announced(const QString &words);

private:
    QWidget *notice;
};

#endif // RESULTANNOUNCER_H
