// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The kept tape's file: what it holds for each kind of cell, that every
// cell reads back as it was written (every double to the bit), what editors
// may leave in it, every kind of damage, and its limits.
#include "tapefile.h"
#include "testfiles.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>

namespace {

// Builds small tapes in memory, turns them into file bytes with keptTapeFile and reads those back
// with readKeptTape, comparing the result with what went in. Files written out by hand go through
// the reader alone, to fix which spellings it accepts and which status and line it reports for the
// rest. Tapes beyond the limits show that the oldest rows are the ones dropped. The last two tests
// use KeptRows without a file, checking that copies share blocks until one of them changes. The
// tests share no state, so each can run by itself.
KeptCell number(double v)
{
    KeptCell cell;
    cell.kind = KeptCell::Number;
    cell.value = v;
    return cell;
}

// The string goes in unchecked, so a test can also build a cell that a file does not keep, such as
// one of MaxKeptTextLength + 1 digits.
KeptCell text(const QString &typed)
{
    KeptCell cell;
    cell.kind = KeptCell::Text;
    cell.text = typed;
    return cell;
}

// The label is also what stands behind "o:" in the file, with escapes where a line cannot hold a
// character.
KeptCell operation(const QString &label)
{
    KeptCell cell;
    cell.kind = KeptCell::Operation;
    cell.text = label;
    return cell;
}

// Columns are value, operation and operand, in that order. Arguments left out become default
// cells, which count as empty: row(number(5)) is the row that both "n:5" and "n:5\t\t" stand for.
KeptRow row(const KeptCell &value, const KeptCell &op = KeptCell(), const KeptCell &operand = KeptCell())
{
    KeptRow r;
    r.cells[0] = value;
    r.cells[1] = op;
    r.cells[2] = operand;
    return r;
}

// Used for failure messages alone. The prefixes follow those of the file, but nothing is escaped,
// and an empty cell shows as "-".
QString describe(const KeptCell &cell)
{
    switch (cell.kind) {
    case KeptCell::Number:
        // With 17 significant digits two different finite doubles never print alike: 0.1 + 0.2
        // shows as 0.30000000000000004, where fewer digits could show 0.3 on both sides of the
        // message.
        return QStringLiteral("n:%1").arg(cell.value, 0, 'g', 17);
    case KeptCell::Text:
        return QStringLiteral("t:") + cell.text;
    case KeptCell::Operation:
        return QStringLiteral("o:") + cell.text;
    default:
        return QStringLiteral("-");
    }
}

// The sizes come first because a failed QCOMPARE returns from here, which keeps at(r) within
// range. It returns from this helper and not from the calling test, so the lines after the call
// still run.
void compareRows(const QVector<KeptRow> &actual, const QVector<KeptRow> &expected)
{
    QCOMPARE(actual.size(), expected.size());
    for (int r = 0; r < expected.size(); ++r) {
        for (int c = 0; c < 3; ++c) {
            // Plain == on the doubles would not do: NaN differs from itself, and -0.0 equals 0.0.
            QVERIFY2(TestSupport::sameCell(actual.at(r).cells[c], expected.at(r).cells[c]),
                     qPrintable(QStringLiteral("row %1, column %2: %3 instead of %4")
                                    .arg(r)
                                    .arg(c)
                                    .arg(describe(actual.at(r).cells[c]), describe(expected.at(r).cells[c]))));
        }
    }
}

// Goes through size() and at(), so a comparison of the result also covers how rows are found
// across blocks.
QVector<KeptRow> rowsOf(const KeptRows &rows)
{
    QVector<KeptRow> all;
    for (int r = 0; r < rows.size(); ++r)
        all.append(rows.at(r));
    return all;
}

} // namespace

// QTest::addColumn and QFETCH pass the tape through Qt's meta-type system, which has to know the
// type. The macro specializes a Qt template, so it stands outside the unnamed namespace and before
// the first use.
Q_DECLARE_METATYPE(QVector<KeptRow>)

class TestTapeFile : public QObject
{
    Q_OBJECT

private slots:
    void theFileOfATape();
    // Qt Test does not run a slot ending in _data as a test: it calls it to fill the table for the
    // slot of the same name without the ending, which then runs once per table row.
    void everyCellReadsBack_data();
    void everyCellReadsBack();
    void everyDoubleReadsBack();
    void whatEditorsLeave_data();
    void whatEditorsLeave();
    void damage_data();
    void damage();
    void whereNumbersCameFrom();
    void theOldestRowsGoBeyondTheRowLimit();
    void theOldestRowsGoBeyondTheSizeLimit();
    void theRowsUpToATextNotKeptAreLeftOut();
    void aTooLargeFileIsNotRead();
    void copiesShareUntilChanged();
    void growAndShrinkAcrossBlocks();
};

// Fixes the exact bytes, which a round trip alone would not: a writer and a reader changed
// together would still agree with each other.
void TestTapeFile::theFileOfATape()
{
    // 0.1 + 0.2 = * 3, a typed text that never converted, and x² pending.
    const QVector<KeptRow> tape = {
        row(number(0.1), operation(QStringLiteral("+")), number(0.2)),
        row(number(0.1 + 0.2), operation(QStringLiteral("*")), number(3)),
        row(number((0.1 + 0.2) * 3)),
        row(text(QStringLiteral(".")), operation(QStringLiteral("x\u00B2"))),
        row(number(0)),
        row(number(-std::numeric_limits<double>::infinity()), operation(QStringLiteral("/"))),
    };
    // In these literals "\to:+" is a tab followed by o:+. Trailing empty cells leave no tabs, 0.1
    // stays short while 0.1 + 0.2 takes its 17 digits, and ² is the UTF-8 pair C2 B2. The cells
    // carry no origin, so the second row starts with "n:" although it stands below an operation.
    QCOMPARE(keptTapeFile(KeptRows(tape)), QByteArray("KorvaneCalc tape 2\n"
                                                      "n:0.1\to:+\tn:0.2\n"
                                                      "n:0.30000000000000004\to:*\tn:3\n"
                                                      "n:0.9000000000000001\n"
                                                      "t:.\to:x\xC2\xB2\n"
                                                      "n:0\n"
                                                      "n:-inf\to:/\n"
                                                      "end 6\n"));
    // An empty tape still has its version line and its end line, which tells it from a file that
    // lost its contents: zero bytes read as CutShort.
    QCOMPARE(keptTapeFile(KeptRows()), QByteArray("KorvaneCalc tape 2\nend 0\n"));
}

// Each tape stays within the limits on rows, size and text length, since a row left out by the
// writer would fail the comparison.
void TestTapeFile::everyCellReadsBack_data()
{
    QTest::addColumn<QVector<KeptRow>>("tape");

    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("an empty tape") << QVector<KeptRow>();
    // The second value is 0.10000000000000002. Written with 15 digits, the two sums would come
    // back as 0.3 and 0.1, which are other doubles.
    QTest::newRow("numbers that need 17 digits")
        << QVector<KeptRow>{row(number(0.1 + 0.2), operation(QStringLiteral("/")), number(3)),
                            row(number((0.1 + 0.2) / 3))};
    // The largest double, the smallest subnormal and the smallest normal one, negated. 1e-5 is the
    // first power of ten that %g style formatting writes with an exponent, and the last number
    // lies above 2^53, where the nearest double is 123456789012345680.
    QTest::newRow("the edges of double")
        << QVector<KeptRow>{row(number(std::numeric_limits<double>::max())),
                            row(number(std::numeric_limits<double>::denorm_min())),
                            row(number(-std::numeric_limits<double>::min())),
                            row(number(1e21)), row(number(1e-5)), row(number(123456789012345678.0))};
    // 0.0 and -0.0 compare equal as numbers, so a lost sign would go unseen without a row for
    // each.
    QTest::newRow("signed zeros and infinities")
        << QVector<KeptRow>{row(number(0.0), operation(QStringLiteral("\u00B1"))), row(number(-0.0)),
                            row(number(inf), operation(QStringLiteral("-")), number(-inf)), row(number(inf))};
    QTest::newRow("NaN") << QVector<KeptRow>{row(number(std::nan(""))), row(number(-std::nan("")))};
    // The last row is a Text cell without characters, which is not the same as a cell of the empty
    // kind.
    QTest::newRow("typed texts that never converted")
        << QVector<KeptRow>{row(text(QStringLiteral(".")), operation(QStringLiteral("+")), text(QStringLiteral("2E"))),
                            row(text(QStringLiteral("-1E-"))), row(text(QString()))};
    // Both texts have exactly the longest length: the operand is 4 characters of "-1E-" and
    // MaxKeptTextLength - 4 zeros. One character more is refused, as the damage rows show.
    QTest::newRow("the longest typed texts kept")
        << QVector<KeptRow>{row(text(QString(MaxKeptTextLength, QLatin1Char('9'))), operation(QStringLiteral("+")),
                                text(QStringLiteral("-1E-") + QString(MaxKeptTextLength - 4, QLatin1Char('0'))))};
    // Names are read back whatever they hold; which of them name an
    // operation is for the window to decide.
    QTest::newRow("names with what a line cannot hold")
        << QVector<KeptRow>{row(number(1), operation(QStringLiteral("a\tb\nc\rd\\e\x01\x7F"))),
                            row(number(2), operation(QStringLiteral("\\t is not a tab"))),
                            row(number(3), operation(QStringLiteral("\u221A\u00B2 \U0001F600"))),
                            row(number(4), operation(QStringLiteral("5") + QChar(0) + QStringLiteral("x")))};
    // Binary operations come with an operand, unary ones leave the third cell empty. The values
    // need not follow from the rows above them (1 * 4 is followed by 4, but 4 log 16 by 2 only by
    // choice): reading does not recalculate the tape.
    QTest::newRow("every operation of the keypads")
        << QVector<KeptRow>{row(number(1), operation(QStringLiteral("+")), number(1)),
                            row(number(2), operation(QStringLiteral("-")), number(1)),
                            row(number(1), operation(QStringLiteral("*")), number(4)),
                            row(number(4), operation(QStringLiteral("/")), number(2)),
                            row(number(2), operation(QStringLiteral("^")), number(2)),
                            row(number(4), operation(QStringLiteral("log")), number(16)),
                            row(number(2), operation(QStringLiteral("rt")), number(2)),
                            row(number(2), operation(QStringLiteral("sin"))),
                            row(number(1), operation(QStringLiteral("cos"))),
                            row(number(1), operation(QStringLiteral("tan"))),
                            row(number(1), operation(QStringLiteral("as"))),
                            row(number(1), operation(QStringLiteral("ac"))),
                            row(number(1), operation(QStringLiteral("at"))),
                            row(number(1), operation(QStringLiteral("ln"))),
                            row(number(1), operation(QStringLiteral("lg"))),
                            row(number(1), operation(QStringLiteral("exp"))),
                            row(number(1), operation(QStringLiteral("1/x"))),
                            row(number(1), operation(QStringLiteral("\u221A"))),
                            row(number(1), operation(QStringLiteral("x\u00B2"))),
                            row(number(1), operation(QStringLiteral("\u00B1"))), row(number(-1))};
    // A gap must keep its place. If the empty cells of the first row were dropped, its 3 would
    // come back as the value instead of the operand. The last row holds nothing and still counts
    // as a row.
    QTest::newRow("empty cells anywhere")
        << QVector<KeptRow>{row(KeptCell(), KeptCell(), number(3)), row(KeptCell(), operation(QStringLiteral("+"))),
                            row(number(1), KeptCell(), number(2)), row(KeptCell())};
}

// Goes round twice: cells to bytes to cells, then to bytes again. The second round catches a
// reader that changes something the cell comparison does not look at.
void TestTapeFile::everyCellReadsBack()
{
    QFETCH(QVector<KeptRow>, tape);
    const QByteArray file = keptTapeFile(KeptRows(tape));
    const KeptTapeReading reading = readKeptTape(file);
    // QCOMPARE wants both sides of one type, and status is an int, hence the cast of the
    // enumerator.
    QCOMPARE(reading.status, int(KeptTapeReading::Read));
    compareRows(reading.rows, tape);
    // Written again, it is the same file.
    QCOMPARE(keptTapeFile(KeptRows(reading.rows)), file);
}

// 20000 random patterns over the 2048 exponents give about ten for each, among them subnormals,
// infinities and NaNs. The rows stay far below the row limit, so none is left out.
void TestTapeFile::everyDoubleReadsBack()
{
    // Doubles from every exponent, as bit patterns.
    QVector<KeptRow> tape;
    // A fixed seed, so a failure comes back with the same numbers on the next run.
    QRandomGenerator random(12);
    for (int i = 0; i < 20000; ++i) {
        const quint64 bits = random.generate64();
        double v;
        // Copies the bits as they are. A conversion from quint64 would give whole numbers up to
        // about 1.8e19 and miss nearly the whole range of exponents.
        std::memcpy(&v, &bits, sizeof v);
        tape.append(row(number(v), operation(QStringLiteral("+")), number(-v)));
    }
    const KeptTapeReading reading = readKeptTape(keptTapeFile(KeptRows(tape)));
    QCOMPARE(reading.status, int(KeptTapeReading::Read));
    compareRows(reading.rows, tape);
}

// Each file spells the same tape, 2 + 3 and then 5, so one expected value serves them all. They
// carry version 1, which the reader still accepts although the writer puts 2.
void TestTapeFile::whatEditorsLeave_data()
{
    QTest::addColumn<QByteArray>("file");

    // The carriage return has to go from the version line and the end line too, not just from the
    // rows.
    QTest::newRow("CRLF line breaks") << QByteArray("KorvaneCalc tape 1\r\nn:2\to:+\tn:3\r\nn:5\r\nend 2\r\n");
    // The K after \xBF is no hexadecimal digit, so the escape ends there and the literal needs no
    // splitting.
    QTest::newRow("a byte order mark") << QByteArray("\xEF\xBB\xBFKorvaneCalc tape 1\nn:2\to:+\tn:3\nn:5\nend 2\n");
    // Two tabs behind n:5 make three cells, two of them empty. A row may have no more than three.
    QTest::newRow("empty cells written out") << QByteArray("KorvaneCalc tape 1\nn:2\to:+\tn:3\nn:5\t\t\nend 2\n");
    // Numbers count by value, not by spelling: 2.000 is 2, 3e0 is 3 and 0.5E1 is 5.
    QTest::newRow("numbers written another way")
        << QByteArray("KorvaneCalc tape 1\nn:2.000\to:+\tn:3e0\nn:0.5E1\nend 2\n");
}

// The files are not written again and compared, as in everyCellReadsBack: the writer would put its
// own version and spelling in them.
void TestTapeFile::whatEditorsLeave()
{
    QFETCH(QByteArray, file);
    const KeptTapeReading reading = readKeptTape(file);
    QCOMPARE(reading.status, int(KeptTapeReading::Read));
    compareRows(reading.rows, {row(number(2), operation(QStringLiteral("+")), number(3)), row(number(5))});
}

// Lines count from 1 with the version line as the first, so row n of the tape is line n + 1. The 0
// given with NotATape, NewerVersion and Read is a filler that damage() does not compare; with
// CutShort it is compared, and means that the version line itself is not whole.
void TestTapeFile::damage_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("line");

    const QByteArray good = "KorvaneCalc tape 1\nn:2\to:+\tn:3\nn:5\to:*\nend 2\n";
    const QByteArray garbage = TestSupport::randomBytes(4096, 7);

    QTest::newRow("garbage bytes") << garbage << int(KeptTapeReading::NotATape) << 0;
    QTest::newRow("an empty file") << QByteArray() << int(KeptTapeReading::CutShort) << 0;
    // What is left, "KorvaneCal", is how a tape begins, so it counts as cut and not as a foreign
    // file. "KorvaneCalc settings" departs from the version line and is NotATape.
    QTest::newRow("cut in the version line") << good.left(10) << int(KeptTapeReading::CutShort) << 0;
    // Ends in "n:" without a line break. The same empty number in a whole line is a BadLine; here
    // the missing break decides.
    QTest::newRow("cut in a row") << good.left(good.indexOf("n:5") + 2) << int(KeptTapeReading::CutShort) << 3;
    // Each remaining line is whole and good. The missing end line is the one sign that rows are
    // lost.
    QTest::newRow("cut after a row") << good.left(good.indexOf("end")) << int(KeptTapeReading::CutShort) << 3;
    QTest::newRow("cut in the end line") << good.left(good.size() - 2) << int(KeptTapeReading::CutShort) << 4;
    // "end 2" without its break could be the start of "end 20", so it does not count as whole.
    QTest::newRow("the end line without its line break") << good.left(good.size() - 1)
                                                        << int(KeptTapeReading::CutShort) << 4;
    // The cell "q:new" would be a BadLine in a version this reader knows. The version is settled
    // first, so the user can be told of a newer program instead of damage.
    QTest::newRow("a newer version") << QByteArray("KorvaneCalc tape 3\nn:2\tq:new\nend 1\n")
                                     << int(KeptTapeReading::NewerVersion) << 0;
    QTest::newRow("version 0") << QByteArray("KorvaneCalc tape 0\nend 0\n") << int(KeptTapeReading::NotATape) << 0;
    QTest::newRow("a spreadsheet's CSV") << QByteArray("value,operation,operand\r\n2,+,3\r\n5,,\r\n")
                                         << int(KeptTapeReading::NotATape) << 0;
    QTest::newRow("another program's file") << QByteArray("KorvaneCalc settings\n")
                                            << int(KeptTapeReading::NotATape) << 0;
    // The mismatch is reported at the end line, 4, since the rows themselves are good.
    QTest::newRow("a row count that does not match") << QByteArray(good).replace("end 2", "end 3")
                                                     << int(KeptTapeReading::BadLine) << 4;
    // n:7 would be a good row further up; its place behind the end line is what makes it bad.
    QTest::newRow("lines after the end") << good + "n:7\n" << int(KeptTapeReading::BadLine) << 5;
    QTest::newRow("a number with two points") << QByteArray(good).replace("n:3", "n:3.1.4")
                                              << int(KeptTapeReading::BadLine) << 2;
    // Number parsers often take a leading plus or blanks. The format does not, and this row and
    // the one with blanks hold it to that.
    QTest::newRow("a number with a plus") << QByteArray(good).replace("n:3", "n:+3") << int(KeptTapeReading::BadLine)
                                          << 2;
    // 1e999 overflows a double. It must not slip in as infinity, which has a spelling of its own,
    // as in "n:-inf".
    QTest::newRow("a number beyond double") << QByteArray(good).replace("n:3", "n:1e999")
                                            << int(KeptTapeReading::BadLine) << 2;
    QTest::newRow("a number with blanks") << QByteArray(good).replace("n:3", "n: 3") << int(KeptTapeReading::BadLine)
                                          << 2;
    QTest::newRow("an empty number") << QByteArray(good).replace("n:3", "n:") << int(KeptTapeReading::BadLine) << 2;
    // The column decides which kinds may stand in it: o: belongs in the second, numbers and texts
    // in the first and third.
    QTest::newRow("an operation where a number belongs") << QByteArray(good).replace("n:5", "o:+")
                                                         << int(KeptTapeReading::BadLine) << 3;
    QTest::newRow("a number where the operation belongs") << QByteArray(good).replace("o:*", "n:4")
                                                          << int(KeptTapeReading::BadLine) << 3;
    QTest::newRow("an operation without a label") << QByteArray(good).replace("o:*", "o:")
                                                  << int(KeptTapeReading::BadLine) << 3;
    QTest::newRow("an unknown kind of cell") << QByteArray(good).replace("n:5", "x:5") << int(KeptTapeReading::BadLine)
                                             << 3;
    QTest::newRow("a cell without its kind") << QByteArray(good).replace("n:5", "5") << int(KeptTapeReading::BadLine)
                                             << 3;
    QTest::newRow("four cells") << QByteArray(good).replace("n:3", "n:3\tn:4") << int(KeptTapeReading::BadLine) << 2;
    QTest::newRow("bytes that are not UTF-8") << QByteArray(good).replace("o:*", "o:*\xFF\xFE")
                                              << int(KeptTapeReading::BadLine) << 3;
    // A name may hold a control character in escaped form, which everyCellReadsBack takes there
    // and back. The bare byte is refused.
    QTest::newRow("a raw control character") << QByteArray(good).replace("o:*", "o:*\x01")
                                             << int(KeptTapeReading::BadLine) << 3;
    QTest::newRow("an unknown escape") << QByteArray(good).replace("o:*", "o:*\\q") << int(KeptTapeReading::BadLine)
                                       << 3;
    // An escape with x needs two hexadecimal digits; \x00 further down is a whole one.
    QTest::newRow("a cut escape") << QByteArray(good).replace("o:*", "o:*\\x4") << int(KeptTapeReading::BadLine) << 3;
    // The length 4 is given because a QByteArray made from a plain C string stops at the NUL,
    // which would leave the file undamaged.
    QTest::newRow("a NUL byte") << QByteArray(good).replace("n:5", QByteArray("n:5\0", 4))
                                << int(KeptTapeReading::BadLine) << 3;

    // Where numbers came from (version 2): a result stands below an
    // operation, a number is taken back from an earlier number.
    const QByteArray kept = "KorvaneCalc tape 2\nn:2\to:+\tk:1:1:n:2\nr:4\to:*\tn:3\nk:2:1:n:4\nend 3\n";
    // In k:1:1:n:2 the first two numbers are the row and column the number was taken from, both
    // counted from 1, and the rest is the cell itself. r:4 is the result of the row above, 2 + 2.
    // This file reads, so a replacement in the rows below is the one reason for its failure.
    QTest::newRow("version 2 read") << kept << int(KeptTapeReading::Read) << 0;
    QTest::newRow("a result in version 1") << QByteArray(good).replace("n:5", "r:5") << int(KeptTapeReading::BadLine)
                                           << 3;
    QTest::newRow("a number taken back in version 1") << QByteArray(good).replace("n:5", "k:1:1:n:5")
                                                      << int(KeptTapeReading::BadLine) << 3;
    // A result needs a row above it to come from.
    QTest::newRow("a result in the first row") << QByteArray(kept).replace("n:2\to:+", "r:2\to:+")
                                               << int(KeptTapeReading::BadLine) << 2;
    // The new fourth row stands below one that has no operation. The end line is raised to 4 as
    // well, or the count would be a second fault in the file.
    QTest::newRow("a result below no operation")
        << QByteArray(kept).replace("k:2:1:n:4\n", "k:2:1:n:4\nr:4\n").replace("end 3", "end 4")
        << int(KeptTapeReading::BadLine) << 5;
    // Results belong in the value column; an operand is entered or taken back.
    QTest::newRow("a result as an operand") << QByteArray(kept).replace("n:3", "r:3") << int(KeptTapeReading::BadLine)
                                            << 3;
    // Row 1 points at row 2, which comes after it. References go backwards only.
    QTest::newRow("taken back from a later cell") << QByteArray(kept).replace("k:1:1:n:2", "k:2:1:n:2")
                                                  << int(KeptTapeReading::BadLine) << 2;
    QTest::newRow("taken back from its own cell") << QByteArray(kept).replace("k:2:1:n:4", "k:3:1:n:4")
                                                  << int(KeptTapeReading::BadLine) << 4;
    // Column 2 is the operation, which is no number to take back.
    QTest::newRow("taken back from an operation") << QByteArray(kept).replace("k:2:1:n:4", "k:2:2:n:4")
                                                  << int(KeptTapeReading::BadLine) << 4;
    QTest::newRow("taken back from an empty cell") << QByteArray(kept).replace("k:2:1:n:4", "k:3:3:n:4")
                                                   << int(KeptTapeReading::BadLine) << 4;
    QTest::newRow("taken back from row 0") << QByteArray(kept).replace("k:2:1:n:4", "k:0:1:n:4")
                                           << int(KeptTapeReading::BadLine) << 4;
    QTest::newRow("taken back without its number") << QByteArray(kept).replace("k:2:1:n:4", "k:2:1:")
                                                   << int(KeptTapeReading::BadLine) << 4;
    // Too long a name is a BadLine, unlike too long a typed text, which has a status of its own.
    QTest::newRow("a name longer than any") << QByteArray(good).replace("o:*", "o:" + QByteArray(MaxKeptNameLength + 1, 'x'))
                                            << int(KeptTapeReading::BadLine) << 3;
    // Typed texts hold what an entry holds, and no more than is kept.
    QTest::newRow("a typed text a character too long")
        << QByteArray(good).replace("n:5", "t:" + QByteArray(MaxKeptTextLength + 1, '7'))
        << int(KeptTapeReading::NotKeptText) << 3;
    // 50 MiB is still below the size limit for a file, so the length of the text is what gets this
    // refused, not the size of the whole.
    QTest::newRow("50 MiB of typed digits") << QByteArray(good).replace("n:5", "t:" + QByteArray(50 << 20, '7'))
                                            << int(KeptTapeReading::NotKeptText) << 3;
    // An entry writes its exponent with a capital E. The lower-case e that a number cell accepts,
    // as in n:3e0, is not accepted here.
    QTest::newRow("a letter in a typed text") << QByteArray(good).replace("n:5", "t:5e3")
                                              << int(KeptTapeReading::NotKeptText) << 3;
    // A minus may follow the E, as in the kept text "-1E-", but a plus may not.
    QTest::newRow("a plus in a typed text") << QByteArray(good).replace("n:5", "t:5E+3")
                                            << int(KeptTapeReading::NotKeptText) << 3;
    QTest::newRow("an escaped NUL in a typed text") << QByteArray(good).replace("n:5", "t:5\\x00")
                                                    << int(KeptTapeReading::NotKeptText) << 3;
    QTest::newRow("a raw control character in a typed text") << QByteArray(good).replace("n:5", "t:5\x01")
                                                             << int(KeptTapeReading::NotKeptText) << 3;
    // The same bytes in an operation's name give BadLine. In a typed text, what an entry cannot
    // hold comes out as NotKeptText, whichever way it got there.
    QTest::newRow("bytes that are not UTF-8 in a typed text") << QByteArray(good).replace("n:5", "t:5\xFF\xFE")
                                                              << int(KeptTapeReading::NotKeptText) << 3;
}

void TestTapeFile::damage()
{
    QFETCH(QByteArray, file);
    QFETCH(int, status);
    QFETCH(int, line);
    const KeptTapeReading reading = readKeptTape(file);
    QCOMPARE(reading.status, status);
    // These three statuses name a line to the user; for the others the line column means nothing.
    if (status == KeptTapeReading::BadLine || status == KeptTapeReading::CutShort
        || status == KeptTapeReading::NotKeptText)
        QCOMPARE(reading.line, line);
    if (status == KeptTapeReading::NewerVersion)
        QCOMPARE(reading.version, 3);
    // A refused file gives no rows at all, not even the good ones before the damage, so a caller
    // cannot take half a tape for a whole one.
    if (status != KeptTapeReading::Read)
        QVERIFY(reading.rows.isEmpty());
}

// A result, numbers taken back from a value and an operand, a text taken
// back, read back as they were written; when the oldest rows are left out,
// what came from them is written as entered.
void TestTapeFile::whereNumbersCameFrom()
{
    // Takes the cell by value and hands back the changed copy. A default CellOrigin means that the
    // cell was entered.
    auto from = [](KeptCell cell, const CellOrigin &origin) {
        cell.origin = origin;
        return cell;
    };
    const QVector<KeptRow> tape = {
        row(number(2), operation(QStringLiteral("+")), from(number(2), CellOrigin::takenBack(0, 0))),
        row(from(number(4), CellOrigin::result()), operation(QStringLiteral("*")), from(text(QStringLiteral("1E")), CellOrigin())),
        row(from(number(0), CellOrigin::result()), operation(QStringLiteral("-")), from(number(2), CellOrigin::takenBack(0, 2))),
        row(from(number(-2), CellOrigin::result())),
        row(from(text(QStringLiteral("1E")), CellOrigin::takenBack(1, 2))),
    };
    const QByteArray file = keptTapeFile(KeptRows(tape));
    // Rows and columns count from 0 in CellOrigin and from 1 in the file: takenBack(0, 2) becomes
    // k:1:3, and takenBack(1, 2) becomes k:2:3 followed by the text's own t:1E. The last row
    // stands below one without an operation, which a result could not do but a cell taken back
    // can.
    QCOMPARE(file, QByteArray("KorvaneCalc tape 2\n"
                              "n:2\to:+\tk:1:1:n:2\n"
                              "r:4\to:*\tt:1E\n"
                              "r:0\to:-\tk:1:3:n:2\n"
                              "r:-2\n"
                              "k:2:3:t:1E\n"
                              "end 5\n"));
    const KeptTapeReading reading = readKeptTape(file);
    QCOMPARE(reading.status, int(KeptTapeReading::Read));
    QCOMPARE(reading.version, 2);
    QCOMPARE(reading.rows.size(), tape.size());
    for (int r = 0; r < tape.size(); ++r) {
        // Steps over column 1: an operation is given no origin here.
        for (int c = 0; c <= 2; c += 2) {
            QCOMPARE(reading.rows.at(r).cells[c].origin, tape.at(r).cells[c].origin);
            QCOMPARE(reading.rows.at(r).cells[c].kind, tape.at(r).cells[c].kind);
        }
    }
}

// The three oldest rows, 0 to 2, are dropped. Row 3 loses both its sources, rows 2 and 1, and is
// written n:3 and n:1. Row 4 keeps its result, but its operand came from row 2 and is entered. Row
// 5 took its operand from row 3, now the first row of the file, so it becomes k:1:1.
void TestTapeFile::theOldestRowsGoBeyondTheRowLimit()
{
    // Each result from the row above, each operand taken back from the
    // value two rows up.
    QVector<KeptRow> tape;
    for (int r = 0; r < MaxKeptTapeRows + 3; ++r) {
        // The value is the row's index in the full tape, so a row that was read back tells where
        // it stood.
        KeptCell value = number(r);
        if (r > 0)
            value.origin = CellOrigin::result();
        KeptCell operand = number(1);
        // The first two rows have no row two above them, and r - 2 would be negative.
        if (r >= 2)
            operand.origin = CellOrigin::takenBack(r - 2, 0);
        tape.append(row(value, operation(QStringLiteral("+")), operand));
    }
    const QByteArray file = keptTapeFile(KeptRows(tape));
    const KeptTapeReading reading = readKeptTape(file);
    QCOMPARE(reading.status, int(KeptTapeReading::Read));
    QCOMPARE(reading.rows.size(), MaxKeptTapeRows);
    QCOMPARE(reading.rows.constFirst().cells[0].value, 3.0);
    QCOMPARE(reading.rows.constLast().cells[0].value, double(MaxKeptTapeRows + 2));
    // What came from rows left out is entered; the rest refers to the rows
    // as they are in the file.
    QVERIFY(file.contains("\nn:3\to:+\tn:1\nr:4\to:+\tn:1\nr:5\to:+\tk:1:1:n:1\n"));
    // Index 0 here is row 3 of the full tape, so the origins are checked against the new numbering
    // and not the old one.
    QCOMPARE(reading.rows.at(0).cells[0].origin, CellOrigin());
    QCOMPARE(reading.rows.at(1).cells[2].origin, CellOrigin());
    QCOMPARE(reading.rows.at(2).cells[2].origin, CellOrigin::takenBack(0, 0));
    QCOMPARE(reading.rows.at(2).cells[0].origin, CellOrigin::result());

    // A file of more rows than that is not a kept tape's.
    QByteArray longer = "KorvaneCalc tape 1\n";
    // The <= makes one row more than the limit. The end line gives the same count, so the number
    // of rows is the one thing wrong.
    for (int r = 0; r <= MaxKeptTapeRows; ++r)
        longer += "n:1\n";
    longer += "end " + QByteArray::number(MaxKeptTapeRows + 1) + '\n';
    QCOMPARE(readKeptTape(longer).status, int(KeptTapeReading::TooLarge));
}

void TestTapeFile::theOldestRowsGoBeyondTheSizeLimit()
{
    // Rows of the longest typed texts that are kept, more than there is room
    // for; the oldest row and the newest tell which end is left out.
    const QString longText(MaxKeptTextLength, QLatin1Char('7'));
    const KeptRow full = row(text(longText), operation(QStringLiteral("log")), text(longText));
    // The typed characters of these rows alone, without their markers, already exceed the limit,
    // so some rows have to go. Their number is far below the row limit, which therefore plays no
    // part.
    const int rows = int(MaxKeptTapeBytes / (2 * MaxKeptTextLength)) + 2;
    QVector<KeptRow> tape(rows, full);
    tape.first() = row(number(-1), operation(QStringLiteral("+")), number(1));
    tape.last() = row(number(2), operation(QStringLiteral("*")));
    const QByteArray file = keptTapeFile(KeptRows(tape));
    // As many of the newest rows as fit: no room is left for another.
    QVERIFY(file.size() <= MaxKeptTapeBytes);
    // A full row takes two texts and 12 bytes of markers, tabs and line break. Had 16 bytes beyond
    // the two texts been free, another row would have fitted.
    QVERIFY(file.size() > MaxKeptTapeBytes - (2 * MaxKeptTextLength + 16));
    const KeptTapeReading reading = readKeptTape(file);
    QCOMPARE(reading.status, int(KeptTapeReading::Read));
    // At least two rows are gone: the marked oldest one and a full one behind it.
    QVERIFY(reading.rows.size() < rows - 1);
    compareRows({reading.rows.constLast()}, {tape.constLast()});
    const auto isFull = [&full](const KeptRow &r) {
        return std::equal(std::begin(r.cells), std::end(r.cells), std::begin(full.cells), TestSupport::sameCell);
    };
    // The last row is the marked newest one, compared above. The rest being full also shows that
    // the row with -1 is not among them.
    QVERIFY(std::all_of(reading.rows.cbegin(), reading.rows.cend() - 1, isFull));
}

// A text typed longer than a file keeps is left out with the rows before
// it, as the rows beyond the size limit are: the file stays one that reads.
void TestTapeFile::theRowsUpToATextNotKeptAreLeftOut()
{
    // One character beyond what is kept, the smallest length that has to be left out.
    const QString tooLong(MaxKeptTextLength + 1, QLatin1Char('7'));
    const QVector<KeptRow> tape = {
        row(number(1), operation(QStringLiteral("+")), number(2)),
        row(number(3), operation(QStringLiteral("*")), text(tooLong)),
        row(number(3), operation(QStringLiteral("-")), number(4)),
        row(number(-1), operation(QStringLiteral("/"))),
    };
    const KeptTapeReading reading = readKeptTape(keptTapeFile(KeptRows(tape)));
    QCOMPARE(reading.status, int(KeptTapeReading::Read));
    // Row 0 is good by itself but goes too: a kept tape is an unbroken run of the newest rows,
    // without a gap where the long text stood.
    compareRows(reading.rows, tape.mid(2));

    // In the newest row, it leaves an empty tape, not a broken file; so
    // does a text beyond the size limit alone.
    QCOMPARE(keptTapeFile(KeptRows(tape.mid(0, 2))), QByteArray("KorvaneCalc tape 2\nend 0\n"));
    const QString hugeText(int(MaxKeptTapeBytes), QLatin1Char('7'));
    QCOMPARE(keptTapeFile(KeptRows({row(text(hugeText))})), QByteArray("KorvaneCalc tape 2\nend 0\n"));
}

void TestTapeFile::aTooLargeFileIsNotRead()
{
    QByteArray file = "KorvaneCalc tape 1\nend 0\n";
    // Fills up to one byte over the limit, the smallest size refused. The file starts as a whole
    // empty tape, so the size alone makes it TooLarge.
    file.append(QByteArray(int(MaxKeptTapeBytes) + 1 - file.size(), '\n'));
    QCOMPARE(readKeptTape(file).status, int(KeptTapeReading::TooLarge));
}

// Three full blocks and 5 rows more make four blocks. One change falls in the second block and one
// in the last, partly filled one, which leaves the first and the third to be shared.
void TestTapeFile::copiesShareUntilChanged()
{
    QVector<KeptRow> tape;
    for (int r = 0; r < 3 * KeptRows::BlockRows + 5; ++r)
        tape.append(row(number(r)));
    KeptRows rows(tape);
    const KeptRows copy = rows;
    rows.set(KeptRows::BlockRows + 1, row(text(QStringLiteral("changed"))));
    rows.set(3 * KeptRows::BlockRows + 4, row(number(-1)));
    // The copy made before the changes must still hold the old rows.
    compareRows(rowsOf(copy), tape);
    tape[KeptRows::BlockRows + 1] = row(text(QStringLiteral("changed")));
    tape[3 * KeptRows::BlockRows + 4] = row(number(-1));
    compareRows(rowsOf(rows), tape);
    // Only the changed rows' blocks were copied; the others are still one.
    QVERIFY(&rows.at(0) == &copy.at(0));
    // Equal addresses prove that the two objects hold one block, which equal contents could not.
    QVERIFY(&rows.at(2 * KeptRows::BlockRows) == &copy.at(2 * KeptRows::BlockRows));
    // The first row of a block is looked at, not the changed one: a change copies its whole block,
    // so the rows beside it move too.
    QVERIFY(&rows.at(KeptRows::BlockRows) != &copy.at(KeptRows::BlockRows));
    QVERIFY(&rows.at(3 * KeptRows::BlockRows) != &copy.at(3 * KeptRows::BlockRows));
}

void TestTapeFile::growAndShrinkAcrossBlocks()
{
    KeptRows rows;
    QVector<KeptRow> tape;
    // One row at a time, as the tape grows, over two block boundaries.
    for (int r = 0; r < 2 * KeptRows::BlockRows + 3; ++r) {
        // The row has to exist before set() can fill it, so the size grows first.
        rows.resize(rows.size() + 1);
        rows.set(r, row(number(r)));
        tape.append(row(number(r)));
    }
    // Shares its blocks with rows from here on; the resizing below must not reach it.
    const KeptRows before = rows;
    compareRows(rowsOf(rows), tape);
    // Ends one row short of a full block, so the later blocks go and the first one is cut inside.
    rows.resize(KeptRows::BlockRows - 1);
    compareRows(rowsOf(rows), tape.mid(0, KeptRows::BlockRows - 1));
    // Grows back over the boundary by three rows. They must come up empty and not with the numbers
    // 255-style leftovers would show, that is, what stood there before the cut.
    rows.resize(KeptRows::BlockRows + 2);
    QVector<KeptRow> grown = tape.mid(0, KeptRows::BlockRows - 1);
    grown.resize(KeptRows::BlockRows + 2);
    compareRows(rowsOf(rows), grown);
    rows.resize(0);
    QCOMPARE(rows.size(), 0);
    // Even after the other object shrank to nothing, the copy has its full 2 * BlockRows + 3 rows.
    compareRows(rowsOf(before), tape);
}

// Runs with a QCoreApplication, so no display is needed. The moc output is included below because
// the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestTapeFile)
#include "tst_tapefile.moc"
