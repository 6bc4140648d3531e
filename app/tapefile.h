// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef TAPEFILE_H
#define TAPEFILE_H

// The file in which the tape is kept between runs (docs/kept-tape.md): a
// version line, one line per row, and an end line with the row count.
// Reading and writing it needs no widgets.

#include "cellorigin.h"
#include "tapetext.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// The first line of a kept tape, followed by its version. Version 2 adds
// where each number came from; version 1 files still read.
constexpr char KeptTapeMagic[] = "KorvaneCalc tape ";
constexpr int KeptTapeVersion = 2;

// A file larger than this is not read at all. The writer keeps a tape within
// both limits by leaving out its oldest rows, so only a foreign file, or one
// of a newer version, exceeds them.
constexpr qint64 MaxKeptTapeBytes = qint64(64) * 1024 * 1024;
constexpr int MaxKeptTapeRows = 1000000;
// A typed text is kept when it holds at most this many characters, all of
// them an entry's own (digits, '.', 'E', '-'): as long as a paste may be,
// so that every restored cell is quickly drawn. The entry has no limit: a
// text typed longer is left out, with the rows before it, as rows beyond
// the limits above are; a file with such a text is not read. An
// operation's name is at most MaxKeptNameLength characters.
constexpr int MaxKeptTextLength = MaxPastedLength;
constexpr int MaxKeptNameLength = 16;

// One cell of the tape: none, a number, a typed text that never converted
// (kept as typed) or an operation by its label. Plain values, so that
// copying a long tape for a write costs the window little.
struct KeptCell
{
    enum Kind { None = 0, Number = 1, Text = 2, Operation = 3 };

    int kind = None;
    double value = 0; // a Number's
    QString text;     // a Text's as typed, an Operation's label
    // A number's or a text's: where it came from (CellOrigin), and for one
    // taken back, the row (counted from 0) and column of the cell.
    CellOrigin origin;
};

// A row of the tape: the value, the operation and the operand.
struct KeptRow
{
    KeptCell cells[3];
};

// The rows of a tape, in blocks. A copy shares the blocks with the original
// until one of the two changes a row, and then copies only that row's
// block: a copy taken for every write costs little however long the tape.
class KeptRows
{
public:
    static constexpr int BlockRows = 1024;

    KeptRows() = default;
    explicit KeptRows(const QVector<KeptRow> &rows);

    int size() const { return count; }
    const KeptRow &at(int r) const { return blocks.at(r / BlockRows).at(r % BlockRows); }
    void set(int r, const KeptRow &row) { blocks[r / BlockRows][r % BlockRows] = row; }
    // Adds empty rows at the end, or leaves out the last rows.
    void resize(int rows);

private:
    QVector<QVector<KeptRow>> blocks;
    int count = 0;
};

// The kept tape's file for these rows, in UTF-8. When the rows would pass a
// limit above, the oldest are left out: from the first on, as many as the
// limits need, and every row up to the newest typed text that is not kept.
QByteArray keptTapeFile(const KeptRows &rows);

struct KeptTapeReading
{
    enum Status {
        Read = 0,     // every row is in rows
        NotATape,     // no version line: not a kept tape
        NewerVersion, // the version line names a later version (in version)
        CutShort,     // it ends before its end line, or in the middle of a line
        BadLine,      // the line numbered line is not what a kept tape holds there
        TooLarge,     // more than MaxKeptTapeBytes or MaxKeptTapeRows
        NotKeptText,  // the line numbered line holds a typed text that is never kept (see MaxKeptTextLength)
    };

    int status = Read;
    // The file's version, also when it was read.
    int version = 0;
    int line = 0; // counted from 1
    QVector<KeptRow> rows;
};

// Reads a kept tape's file. The operations come back as labels: which labels
// name an operation is for the reader of the rows to decide.
KeptTapeReading readKeptTape(const QByteArray &file);

#endif // TAPEFILE_H
