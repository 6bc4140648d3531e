// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef RESULTANNOUNCER_H
#define RESULTANNOUNCER_H

#include <QWidget>

class QLineEdit;

// Tells a screen reader each new number on the display line while the
// keyboard focus stays on a key. Screen readers speak text changes only of
// the object with the focus; this widget is a notification (its accessible
// role) that paints nothing and takes no input, shown anew with the
// display's number as its name whenever that number changes, as
// notifications are shown.
class ResultAnnouncer : public QWidget
{
    Q_OBJECT

public:
    ResultAnnouncer(QLineEdit *display, QWidget *window);

private slots:
    void announce(const QString &text);
};

#endif // RESULTANNOUNCER_H
