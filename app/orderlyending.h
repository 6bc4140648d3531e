// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef ORDERLYENDING_H
#define ORDERLYENDING_H

#include <QObject>

class CalcWindow;
class QSocketNotifier;

// Ends the run as View > Exit does when the system asks the program to
// end: SIGTERM (a shutdown, kill), SIGHUP (the terminal closed) and SIGINT
// (Ctrl+C in it). The event loop ends, and the window writes its settings
// and the kept tape as after Exit; no box can be answered then, so the
// window is told first that no one is there. The signal handler only
// writes a byte to a socket pair, which the event loop reads (the
// self-pipe). A signal that was ignored when the program started (nohup)
// stays ignored, and one that comes again while the run ends changes
// nothing. On systems without these signals it does nothing.
class OrderlyEnding : public QObject
{
    Q_OBJECT

public:
    explicit OrderlyEnding(CalcWindow *window);
    // The signals are ignored from here on: what follows is the end, in order.
    ~OrderlyEnding() override;

private:
    void signalled();

    CalcWindow *window;
    QSocketNotifier *notifier = nullptr;
    bool ending = false;
};

#endif // ORDERLYENDING_H
