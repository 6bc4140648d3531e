// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef TAPESTORE_H
#define TAPESTORE_H

// Keeps the tape between runs when the user asks for it: "Keep Tape Between
// Runs" in the tape's context menu, off by default, stored under "keepTape".
// While it is on, the tape is restored at start, written soon after every
// change (changes in a burst share one write) and at the end of the run; a
// kept file that cannot be read is moved aside and the user told once.
// Switching it off deletes the file. The format is tapefile.h's; the writes
// run on TapeWriter's thread.
//
// One running copy of the calculator keeps the tape: the one holding the
// lock beside the file (TapeLock). Only that copy writes the file, deletes
// it, and switches the choice. A copy started while another keeps the tape
// says so once and does not keep its own; it offers the choice again only
// once the settings say it is off, that is once the keeping copy switched
// it off. A copy that cannot make a lock there at all (a read-only folder,
// a full disk) keeps the tape without it, and tries to take the lock again
// before every write, so that it never writes over the tape of a copy that
// took the lock meanwhile.

#include "tapefile.h"

#include <QObject>
#include <QString>

#include <memory>

class QAction;
class QEvent;
class QTimer;
class QWidget;
class Tape;
class TapeLock;
class TapeMenu;
class TapeWriter;

class TapeStore : public QObject
{
    Q_OBJECT

public:
    // Adds its item to the tape's menu; window is where its boxes show.
    TapeStore(Tape *tape, TapeMenu *menu, QWidget *window);
    ~TapeStore() override;

    // When the choice is on, fills the empty tape from the kept one; true
    // when there was a tape to take up. Changes are kept from then on.
    bool restore();

    // The kept tape's file.
    QString fileName() const { return path; }

    // Writes the tape if it changed since the last write that succeeded,
    // and waits until every write is done: the reason why the tape is not
    // kept, or an empty string, also where the choice is off. After end(),
    // nothing is written and the reason is empty.
    QString keepNow();
    // The run is ending: whoever ends it tells of a failed write (see
    // LastTapeWrite); no notice of the store's own shows it any more.
    void endingRun() { ending = true; }
    // Nothing is written from here on; the lock goes to the next copy.
    void end();
    // The window's destructor calls it while the table still stands: the
    // last keepNow(), then end(). A failure goes to the standard error
    // output: no one is there to be asked.
    void keepAtTheEnd();
    // Hands the changes since the last write to the writer at once, as is
    // done 0.4 s after a change.
    void keepSoon();

signals:
    // The file holds the tape as it was when the write began.
    void tapeKept();
    // A write failed; the file stays as it was.
    void tapeNotKept(const QString &reason);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setKeeping(bool on);
    void tapeChanged(int firstRow);
    void written();
    void writeFailed(const QString &reason);
    void removeFailed(const QString &reason);
    void tellUnreadable(const QString &reason);
    void tellAtStart(const QString &text, const QString &informative);
    void showStartBox();
    void followTheChoice();
    bool mayKeep();
    void leaveToTheKeeper(bool atStart);
    static QString keptElsewhere();
    QString keeperDetails() const;

    bool readKept();
    bool fillTape(const QVector<KeptRow> &rows, int version, int *badLine, QString *label);
    void setAside(const QString &reason);
    KeptRow keptRow(int r) const;
    // The rows as the tape holds them now, for the writer.
    const KeptRows &keptRows();
    bool keepingNow() const { return keeping && !blocked && !ended; }
    void markChanged();
    void writeNow();
    TapeWriter *writer();
    void showNotice(const QString &text, const QString &informative);

    Tape *tape;
    QWidget *window;
    QAction *keepAction;
    QTimer *soon;
    // A child: it finishes its last write as it is destroyed.
    TapeWriter *tapeWriter = nullptr;
    QString path;
    std::unique_ptr<TapeLock> lock;
    // The rows last handed to the writer, and the first row of the tape that
    // changed since: a write takes only the changed rows anew, so it copies
    // few cells on the window's thread however long the tape.
    KeptRows rows;
    int changedFrom = 0;
    bool keeping = false;
    bool changed = false;
    // Something that could not be moved aside is in the file's place: it is
    // neither written over nor deleted during this run.
    bool blocked = false;
    bool ended = false;
    bool ending = false;
    bool failureShown = false;
    // What the box shown once the window is up says, when the kept tape
    // could not be read or another copy keeps it.
    QString startText;
    QString startInformative;
};

#endif // TAPESTORE_H
