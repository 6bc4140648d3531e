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

#include "tapefile.h"

#include <QObject>
#include <QString>

class CalcWindow;
class QAction;
class QEvent;
class QMenu;
class QModelIndex;
class QTableWidget;
class QTimer;
class TapeWriter;

class TapeStore : public QObject
{
    Q_OBJECT

public:
    // Adds its action to menu and, when the choice is on, fills the empty
    // table from the kept tape.
    TapeStore(CalcWindow *window, QTableWidget *table, QMenu *menu);

    // The kept tape's file.
    QString fileName() const { return path; }

    // Writes the tape if it changed since the last write and waits until
    // every write is done. The window's destructor calls it while the table
    // still stands; nothing is written after it.
    void keepNow();

signals:
    // The table holds the kept tape; the window takes up the calculation
    // from its last row.
    void tapeRestored();
    // The file holds the tape as it was when the write began.
    void tapeKept();
    // A write failed; the file stays as it was.
    void tapeNotKept(const QString &reason);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void setKeeping(bool on);
    void cellsChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void rowsAdded(const QModelIndex &parent, int first, int last);
    void rowsDropped(const QModelIndex &parent, int first, int last);
    void tableReset();
    void keepSoon();
    void written();
    void writeFailed(const QString &reason);
    void removeFailed(const QString &reason);
    void tellUnreadable();

private:
    void restore();
    bool fillTable(const QVector<KeptRow> &rows, int *badLine, QString *label);
    void setAside(const QString &reason);
    KeptRow tableRow(int r) const;
    void mirrorTable();
    bool mirroring() const { return keeping && !blocked && !ended; }
    void markChanged();
    TapeWriter *writer();
    void showNotice(const QString &text, const QString &informative);

    CalcWindow *window;
    QTableWidget *table;
    QAction *keepAction;
    QTimer *soon;
    // A child: it finishes its last write as it is destroyed.
    TapeWriter *tapeWriter = nullptr;
    QString path;
    // The table's cells as values, kept in step with it while the choice is
    // on, so that a write copies no cells on the window's thread.
    KeptRows mirror;
    bool keeping = false;
    bool changed = false;
    // Something that could not be moved aside is in the file's place: it is
    // neither written over nor deleted during this run.
    bool blocked = false;
    bool ended = false;
    bool failureShown = false;
    // What the box shown once the window is up says, when the kept tape
    // could not be read.
    QString unreadable;
};

#endif // TAPESTORE_H
