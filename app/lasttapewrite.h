// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef LASTTAPEWRITE_H
#define LASTTAPEWRITE_H

#include <QObject>
#include <QString>

class QWidget;
class TapeClipboard;
class TapeStore;

// The kept tape's last write, as the run ends (View > Exit, the window
// closed, a signal: whatever ends the event loop). Where it fails (a full
// disk, a folder turned read-only) the user is asked, in a box over the
// window, to try again, to save the tape to another file with Save Tape
// As…, or to quit without keeping it. Where no one can answer (a signal
// ended the run) it is tried once more and told on the standard error
// output. Either way the program then exits with status 1.
class LastTapeWrite : public QObject
{
    Q_OBJECT

public:
    LastTapeWrite(TapeStore *store, TapeClipboard *clipboard, QWidget *window);

    // From now on no one is there to answer a box.
    void unattended();
    // Whether the kept tape holds the tape as the run ended, or the choice
    // is off.
    bool tapeKept() const { return kept; }

private:
    enum Answer { TryAgain, SaveElsewhere, QuitWithoutKeeping, NoAnswer };

    void endOfRun();
    Answer ask(const QString &reason);

    TapeStore *store;
    TapeClipboard *clipboard;
    QWidget *window;
    bool attended = true;
    bool kept = true;
};

#endif // LASTTAPEWRITE_H
