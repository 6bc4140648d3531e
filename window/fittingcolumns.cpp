// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fittingcolumns.h"

#include "tape.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTimerEvent>

#include <algorithm>
#include <cmath>
#include <iterator>

FittingColumns::FittingColumns(Tape *tape)
    : QObject(tape), tape(tape)
{
    std::fill(std::begin(latinAdvances), std::end(latinAdvances), -1.0);
    QTableWidget *table = tape->table();
    for (int c = 0; c < table->columnCount(); ++c)
        givenWidths << table->columnWidth(c);
    connect(tape, &Tape::changed, this, &FittingColumns::fitRows);
    connect(tape, &Tape::cleared, this, &FittingColumns::fitAll);
    table->installEventFilter(this);
    fitAll();
}

bool FittingColumns::eventFilter(QObject *watched, QEvent *event)
{
    // A new font or style measures every text anew.
    if (watched == tape->table() && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange))
        fitAll();
    return QObject::eventFilter(watched, event);
}

namespace {

// Rows measured at once; a longer stretch waits for slices of this many.
constexpr int SliceRows = 2048;

} // namespace

void FittingColumns::measure(int first, int end)
{
    QTableWidget *table = tape->table();
    end = qMin(end, table->rowCount());
    // The text, and the margins the style's item delegate keeps on both sides.
    const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    const QFontMetrics metrics(table->font());
    if (table->font() != measuredFont) {
        measuredFont = table->font();
        std::fill(std::begin(latinAdvances), std::end(latinAdvances), -1.0);
        otherAdvances.clear();
    }
    bool grown = false;
    for (int c = 0; c < table->columnCount() && c < givenWidths.size(); ++c) {
        int width = table->columnWidth(c);
        for (int r = qMax(0, first); r < end; ++r) {
            const QTableWidgetItem *item = table->item(r, c);
            if (!item || item->text().isEmpty())
                continue;
            // The characters' own advances, which the font caches, bound a
            // number's laid-out width from above (its digits are not kerned
            // apart): only a text that might not fit is laid out.
            const QString text = item->text();
            qreal advances = 0;
            for (int i = 0; i < text.size(); ++i) {
                char32_t c = text.at(i).unicode();
                if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                    c = QChar::surrogateToUcs4(char16_t(c), text.at(++i).unicode());
                advances += advance(c);
            }
            const int bound = int(std::ceil(advances)) + 1 + 2 * margin + 2;
            if (bound > width)
                width = qMax(width, metrics.horizontalAdvance(text) + 2 * margin + 2);
        }
        if (width > table->columnWidth(c)) {
            table->setColumnWidth(c, width);
            grown = true;
        }
    }
    // The row numbers widen too, as the tape grows by a digit.
    const int digits = QString::number(table->rowCount()).size();
    if (grown || (table->minimumWidth() > 0 && digits != rowDigits)) {
        rowDigits = digits;
        askForRoom();
    }
}

// Each character's advance in the table's font, measured once: the cells
// of a long kept tape would otherwise measure the same few characters
// hundreds of thousands of times.
qreal FittingColumns::advance(char32_t character)
{
    if (character < 256 && latinAdvances[character] >= 0)
        return latinAdvances[character];
    if (character >= 256) {
        const auto known = otherAdvances.constFind(character);
        if (known != otherAdvances.constEnd())
            return known.value();
    }
    const qreal width = QFontMetricsF(measuredFont).horizontalAdvance(QString::fromUcs4(&character, 1));
    if (character < 256)
        latinAdvances[character] = width;
    else
        otherAdvances.insert(character, width);
    return width;
}

void FittingColumns::fitRows(int firstRow)
{
    QTableWidget *table = tape->table();
    const int rows = table->rowCount();
    firstRow = qMax(0, firstRow);
    if (rows - firstRow <= SliceRows) {
        measure(firstRow, rows);
        return;
    }
    const int top = qMax(firstRow, table->rowAt(0));
    const int bottom = table->rowAt(table->viewport()->height() - 1);
    measure(top, bottom < 0 ? qMin(rows, top + 64) : bottom + 1);
    pendingFrom = qMin(pendingFrom, firstRow);
    if (!slices.isActive())
        slices.start(0, this);
}

void FittingColumns::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != slices.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    const int rows = tape->table()->rowCount();
    if (pendingFrom >= rows) {
        slices.stop();
        pendingFrom = INT_MAX;
        return;
    }
    const int from = pendingFrom;
    pendingFrom = from + SliceRows;
    measure(from, pendingFrom);
}

void FittingColumns::fitAll()
{
    QTableWidget *table = tape->table();
    for (int c = 0; c < table->columnCount() && c < givenWidths.size(); ++c)
        table->setColumnWidth(c, givenWidths.at(c));
    table->setMinimumWidth(0);
    rowDigits = 0;
    fitRows(0);
}

void FittingColumns::askForRoom()
{
    QTableWidget *table = tape->table();
    int given = 0;
    int now = 0;
    for (int c = 0; c < table->columnCount() && c < givenWidths.size(); ++c) {
        given += givenWidths.at(c);
        now += table->columnWidth(c);
    }
    if (now <= given)
        return;
    // Room for every column beside the row numbers, the frame and the
    // vertical scroll bar, but no wider than the screen leaves for it.
    const QHeaderView *rowNumbers = table->verticalHeader();
    int wanted = now + (rowNumbers->isVisible() ? qMax(rowNumbers->width(), rowNumbers->sizeHint().width()) : 0)
                 + 2 * table->frameWidth() + table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table)
                 + table->style()->pixelMetric(QStyle::PM_ScrollView_ScrollBarSpacing, nullptr, table) + 4;
    if (QScreen *screen = table->screen()) {
        QWidget *window = table->window();
        const int around = qMax(0, window->frameGeometry().width() - table->width());
        wanted = qMin(wanted, screen->availableGeometry().width() - around);
    }
    if (wanted > table->minimumWidth())
        table->setMinimumWidth(wanted);
}
