// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tapefile.h"

#include "tapetext.h"

#include <QtGlobal>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <system_error>
#include <utility>
#include <vector>

namespace {

const char hexDigits[] = "0123456789ABCDEF";

void appendEscapedByte(QByteArray &out, char c)
{
    const auto u = static_cast<unsigned char>(c);
    if (c == '\\') {
        out += "\\\\";
    } else if (c == '\t') {
        out += "\\t";
    } else if (c == '\n') {
        out += "\\n";
    } else if (c == '\r') {
        out += "\\r";
    } else if (u < 0x20 || u == 0x7F) {
        out += "\\x";
        out += hexDigits[u >> 4];
        out += hexDigits[u & 0xF];
    } else {
        out += c;
    }
}

// Texts go in as UTF-8 with the backslash, the line breaks, the tab and the
// other control characters escaped, so that a line is always one row. An
// ASCII text, as every typed one and most names are, is its own UTF-8,
// and is not converted first: a long tape is written with few allocations.
void appendEscaped(QByteArray &out, const QString &text)
{
    const bool ascii = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii) {
        for (const QChar c : text)
            appendEscapedByte(out, char(c.unicode()));
        return;
    }
    for (const char c : text.toUtf8())
        appendEscapedByte(out, c);
}

void appendCell(QByteArray &out, const KeptCell &cell)
{
    switch (cell.kind) {
    case KeptCell::Number:
        out += "n:";
        out += fullPrecisionText(cell.value).toLatin1();
        break;
    case KeptCell::Text:
        out += "t:";
        appendEscaped(out, cell.text);
        break;
    case KeptCell::Operation:
        out += "o:";
        appendEscaped(out, cell.text);
        break;
    default:
        break;
    }
}

// A number cell with where it came from, as far as the rows written from
// `first` on can tell: a result needs the row above it in the file, a
// number taken back the cell it came from.
void appendNumberCell(QByteArray &out, const KeptCell &cell, int row, int first)
{
    const CellOrigin &from = cell.origin;
    if (from.kind == CellOrigin::Result && cell.kind == KeptCell::Number && row > first) {
        out += "r:";
        out += fullPrecisionText(cell.value).toLatin1();
        return;
    }
    if (from.kind == CellOrigin::TakenBack && from.row >= first && cell.kind != KeptCell::None) {
        out += "k:";
        out += QByteArray::number(from.row - first + 1);
        out += ':';
        out += QByteArray::number(from.column + 1);
        out += ':';
    }
    appendCell(out, cell);
}

void appendRow(QByteArray &out, const KeptRow &row, int r, int first)
{
    int cells = 3;
    while (cells > 0 && row.cells[cells - 1].kind == KeptCell::None)
        --cells;
    for (int c = 0; c < cells; ++c) {
        if (c > 0)
            out += '\t';
        if (c == 1)
            appendCell(out, row.cells[c]);
        else
            appendNumberCell(out, row.cells[c], r, first);
    }
    out += '\n';
}

// The characters of a typed text: digits, the point, the exponent mark and
// the minus sign, which are all that the entry's keys and a paste give it.
bool isEntryCharacter(char16_t c)
{
    return (c >= u'0' && c <= u'9') || c == u'.' || c == u'E' || c == u'-';
}

// A typed text that the file keeps: no longer than MaxKeptTextLength, and
// of the entry's characters alone.
bool isKeptText(const QString &text)
{
    if (text.size() > MaxKeptTextLength)
        return false;
    for (const QChar c : text) {
        if (!isEntryCharacter(c.unicode()))
            return false;
    }
    return true;
}

bool holdsTextNotKept(const KeptRow &row)
{
    for (const KeptCell &cell : row.cells) {
        if (cell.kind == KeptCell::Text && !isKeptText(cell.text))
            return true;
    }
    return false;
}

QByteArray versionLine()
{
    return QByteArray(KeptTapeMagic) + QByteArray::number(KeptTapeVersion) + '\n';
}

QByteArray endLine(int rows)
{
    return "end " + QByteArray::number(rows) + '\n';
}

} // namespace

KeptRows::KeptRows(const QVector<KeptRow> &rows)
    : count(rows.size())
{
    blocks.reserve((count + BlockRows - 1) / BlockRows);
    for (int first = 0; first < count; first += BlockRows)
        blocks.append(rows.mid(first, BlockRows));
}

void KeptRows::resize(int rows)
{
    rows = qMax(0, rows);
    const int oldBlocks = blocks.size();
    const int newBlocks = (rows + BlockRows - 1) / BlockRows;
    blocks.resize(newBlocks);
    // Only the blocks from the old last one on change their length.
    for (int b = qMax(0, qMin(oldBlocks, newBlocks) - 1); b < newBlocks; ++b) {
        const int length = qMin(BlockRows, rows - b * BlockRows);
        if (blocks.at(b).size() != length)
            blocks[b].resize(length);
    }
    count = rows;
}

namespace {

// The lines of rows [first, end), and where each starts, the end last.
QByteArray rowLines(const KeptRows &rows, int first, std::vector<qint64> &starts)
{
    QByteArray body;
    body.reserve((rows.size() - first) * 40);
    starts.clear();
    starts.reserve(size_t(rows.size() - first) + 1);
    for (int r = first; r < rows.size(); ++r) {
        starts.push_back(body.size());
        appendRow(body, rows.at(r), r, first);
    }
    starts.push_back(body.size());
    return body;
}

} // namespace

QByteArray keptTapeFile(const KeptRows &rows)
{
    const QByteArray head = versionLine();
    // Room for the rows besides the version line and the longest end line.
    const qint64 room = MaxKeptTapeBytes - head.size() - 16;
    int first = qMax(0, int(rows.size()) - MaxKeptTapeRows);
    // A text typed longer than is kept takes the rows before it along:
    // what is kept goes on from the row after it.
    for (int r = rows.size() - 1; r >= first; --r) {
        if (holdsTextNotKept(rows.at(r))) {
            first = r + 1;
            break;
        }
    }
    std::vector<qint64> starts;
    QByteArray body = rowLines(rows, first, starts);
    // Rows left out change what the first ones can refer to, so the rest is
    // written anew; it only ever gets shorter.
    while (body.size() > room) {
        size_t keptFrom = 0;
        while (body.size() - starts[keptFrom] > room)
            ++keptFrom;
        first += int(keptFrom);
        body = rowLines(rows, first, starts);
    }
    return head + body + endLine(rows.size() - first);
}

namespace {

// The lines of the file, each without its line break (LF, or CRLF as an
// editor may leave it).
class Lines
{
public:
    Lines(const char *begin, const char *end) : p(begin), end(end) {}

    // False at the end of the data; *cut is then true when the last line
    // has no line break.
    bool next(const char **lineBegin, const char **lineEnd, bool *cut)
    {
        *cut = false;
        if (p == end)
            return false;
        ++number;
        const auto *lf = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
        if (!lf) {
            *cut = true;
            return false;
        }
        *lineBegin = p;
        *lineEnd = lf > p && lf[-1] == '\r' ? lf - 1 : lf;
        p = lf + 1;
        return true;
    }

    bool atEnd() const { return p == end; }
    int number = 0;

private:
    const char *p;
    const char *end;
};

// A count or a version: 1 to 9 digits.
bool readCount(const char *b, const char *e, int *value)
{
    if (b == e || e - b > 9)
        return false;
    int v = 0;
    for (const char *q = b; q < e; ++q) {
        if (*q < '0' || *q > '9')
            return false;
        v = v * 10 + (*q - '0');
    }
    *value = v;
    return true;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The text of an escaped field; false when it holds a raw control
// character, an unknown escape or bytes that are not UTF-8.
bool readEscaped(const char *b, const char *e, QString *text)
{
    QByteArray utf8;
    utf8.reserve(int(e - b));
    for (const char *q = b; q < e; ++q) {
        const auto u = static_cast<unsigned char>(*q);
        if (u < 0x20 || u == 0x7F)
            return false;
        if (*q != '\\') {
            utf8 += *q;
            continue;
        }
        if (++q == e)
            return false;
        switch (*q) {
        case '\\': utf8 += '\\'; break;
        case 't': utf8 += '\t'; break;
        case 'n': utf8 += '\n'; break;
        case 'r': utf8 += '\r'; break;
        case 'x': {
            if (e - q < 3)
                return false;
            const int high = hexValue(q[1]);
            const int low = hexValue(q[2]);
            if (high < 0 || low < 0)
                return false;
            utf8 += char(high * 16 + low);
            q += 2;
            break;
        }
        default:
            return false;
        }
    }
    // With the size: Qt 5's QString::fromUtf8(QByteArray) stops at a NUL,
    // which "\x00" gives.
    *text = QString::fromUtf8(utf8.constData(), utf8.size());
    // Bytes that are not UTF-8 come out as replacement characters.
    return text->toUtf8() == utf8;
}

enum CellReading { CellRead, CellDamaged, TextNotKept };

// A typed text as the file keeps it: the entry's characters, as they are,
// and no more of them than MaxKeptTextLength.
bool readTypedText(const char *b, const char *e, QString *text)
{
    if (e - b > MaxKeptTextLength)
        return false;
    for (const char *q = b; q < e; ++q) {
        if (!isEntryCharacter(char16_t(static_cast<unsigned char>(*q))))
            return false;
    }
    *text = QString::fromLatin1(b, int(e - b));
    return true;
}

// A number or a typed text: an "n:" or a "t:" field, or, for "r:", a
// number alone.
CellReading readNumberField(const char *b, const char *e, KeptCell *cell, bool numberOnly = false)
{
    if (e - b < 2 || b[1] != ':')
        return CellDamaged;
    const char tag = b[0];
    b += 2;
    if (tag == 'n' || numberOnly) {
        const std::from_chars_result result = std::from_chars(b, e, cell->value);
        if (b == e || result.ec != std::errc() || result.ptr != e)
            return CellDamaged;
        cell->kind = KeptCell::Number;
        return CellRead;
    }
    if (tag == 't') {
        if (!readTypedText(b, e, &cell->text))
            return TextNotKept;
        cell->kind = KeptCell::Text;
        return CellRead;
    }
    return CellDamaged;
}

// Where the rows read so far and the row being read (at index rows.size())
// are, for the fields that refer to them.
struct Reader
{
    int version;
    const QVector<KeptRow> &rows;
    const KeptRow &row;

    // "ROW:COLUMN:" of a number taken back, counted from 1: an earlier
    // cell that holds a number or a text.
    bool readSource(const char *&b, const char *e, int column, CellOrigin *from) const
    {
        int numbers[2] = {0, 0};
        for (int &n : numbers) {
            const auto *colon = static_cast<const char *>(std::memchr(b, ':', size_t(e - b)));
            if (!colon || !readCount(b, colon, &n))
                return false;
            b = colon + 1;
        }
        const int sourceRow = numbers[0] - 1;
        const int sourceColumn = numbers[1] - 1;
        const int here = rows.size();
        if (sourceRow < 0 || sourceRow > here || (sourceColumn != 0 && sourceColumn != 2))
            return false;
        if (sourceRow == here && !(sourceColumn == 0 && column == 2))
            return false;
        const KeptCell &source = sourceRow == here ? row.cells[0] : rows.at(sourceRow).cells[sourceColumn];
        if (source.kind != KeptCell::Number && source.kind != KeptCell::Text)
            return false;
        *from = CellOrigin::takenBack(sourceRow, sourceColumn);
        return true;
    }

    // One field in the given column: numbers in the value and operand
    // columns, operations in the operation column.
    CellReading readCell(const char *b, const char *e, int column, KeptCell *cell) const
    {
        if (b == e)
            return CellRead;
        if (e - b < 2 || b[1] != ':')
            return CellDamaged;
        const char tag = b[0];
        if (column == 1) {
            // An escape takes at most four bytes for a character of the name.
            if (tag != 'o' || e - b - 2 > 4 * MaxKeptNameLength || !readEscaped(b + 2, e, &cell->text)
                || cell->text.isEmpty() || cell->text.size() > MaxKeptNameLength)
                return CellDamaged;
            cell->kind = KeptCell::Operation;
            return CellRead;
        }
        if (version >= 2 && tag == 'r') {
            // A result stands below a row with an operation.
            const int here = rows.size();
            if (column != 0 || here == 0 || rows.at(here - 1).cells[1].kind != KeptCell::Operation)
                return CellDamaged;
            const CellReading read = readNumberField(b, e, cell, true);
            cell->origin = CellOrigin::result();
            return read;
        }
        if (version >= 2 && tag == 'k') {
            b += 2;
            CellOrigin from;
            if (!readSource(b, e, column, &from))
                return CellDamaged;
            cell->origin = from;
            return readNumberField(b, e, cell);
        }
        return readNumberField(b, e, cell);
    }
};

CellReading readRow(const char *b, const char *e, int version, const QVector<KeptRow> &rows, KeptRow *row)
{
    const Reader reader{version, rows, *row};
    for (int column = 0; column < 3; ++column) {
        const auto *tab = static_cast<const char *>(std::memchr(b, '\t', size_t(e - b)));
        const char *fieldEnd = tab ? tab : e;
        const CellReading cell = reader.readCell(b, fieldEnd, column, &row->cells[column]);
        if (cell != CellRead)
            return cell;
        if (!tab)
            return CellRead;
        b = tab + 1;
    }
    return CellDamaged; // a fourth field
}

bool startsWith(const char *b, const char *e, const char *prefix)
{
    const size_t n = std::strlen(prefix);
    return size_t(e - b) >= n && std::memcmp(b, prefix, n) == 0;
}

} // namespace

KeptTapeReading readKeptTape(const QByteArray &file)
{
    KeptTapeReading reading;
    if (file.size() > MaxKeptTapeBytes) {
        reading.status = KeptTapeReading::TooLarge;
        return reading;
    }
    const char *begin = file.constData();
    const char *end = begin + file.size();
    if (startsWith(begin, end, "\xEF\xBB\xBF")) // an editor's byte order mark
        begin += 3;
    Lines lines(begin, end);
    const char *b = nullptr;
    const char *e = nullptr;
    bool cut = false;

    if (!lines.next(&b, &e, &cut)) {
        // Nothing at all, or the start of a version line, is a file cut short.
        const size_t n = size_t(end - begin);
        const bool partOfMagic = std::memcmp(begin, KeptTapeMagic, qMin(n, std::strlen(KeptTapeMagic))) == 0;
        reading.status = partOfMagic ? KeptTapeReading::CutShort : KeptTapeReading::NotATape;
        return reading;
    }
    int version = 0;
    if (!startsWith(b, e, KeptTapeMagic) || !readCount(b + std::strlen(KeptTapeMagic), e, &version) || version < 1) {
        reading.status = KeptTapeReading::NotATape;
        return reading;
    }
    reading.version = version;
    if (version > KeptTapeVersion) {
        reading.status = KeptTapeReading::NewerVersion;
        return reading;
    }

    QVector<KeptRow> rows;
    rows.reserve(int(qMin<qint64>(file.size() / 16, MaxKeptTapeRows)));
    while (lines.next(&b, &e, &cut)) {
        if (startsWith(b, e, "end ")) {
            int count = -1;
            if (!readCount(b + 4, e, &count) || count != rows.size()) {
                reading.status = KeptTapeReading::BadLine;
                reading.line = lines.number;
                return reading;
            }
            if (!lines.atEnd()) {
                reading.status = KeptTapeReading::BadLine;
                reading.line = lines.number + 1;
                return reading;
            }
            reading.rows = std::move(rows);
            return reading;
        }
        if (rows.size() == MaxKeptTapeRows) {
            reading.status = KeptTapeReading::TooLarge;
            return reading;
        }
        KeptRow row;
        const CellReading read = readRow(b, e, version, rows, &row);
        if (read != CellRead) {
            reading.status = read == TextNotKept ? KeptTapeReading::NotKeptText : KeptTapeReading::BadLine;
            reading.line = lines.number;
            return reading;
        }
        rows.append(row);
    }
    reading.status = KeptTapeReading::CutShort;
    reading.line = lines.number;
    return reading;
}
