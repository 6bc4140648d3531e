// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fittingcolumns.h"

#include "tape.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>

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

// The text's characters' advances added up: laying out every text, as
// QFontMetrics::horizontalAdvance() does, took seconds for a long kept tape,
// most of its start. For the digits, points, signs and letters of the cells
// the sum comes within a pixel of the laid-out width, and one more pixel is
// kept for that.
int FittingColumns::textWidth(int row, int column)
{
    const QTableWidgetItem *item = tape->table()->item(row, column);
    if (!item)
        return 0;
    const QString text = item->text();
    if (text.isEmpty())
        return 0;
    QTableWidget *table = tape->table();
    const QFont font = item->font().resolve(table->font());
    if (font != measuredFont) {
        measuredFont = font;
        std::fill(std::begin(latinAdvances), std::end(latinAdvances), -1.0);
        otherAdvances.clear();
    }
    qreal width = 0;
    for (int i = 0; i < text.size(); ++i) {
        char32_t c = text.at(i).unicode();
        if (c < 256 && latinAdvances[c] >= 0) {
            width += latinAdvances[c];
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), text.at(++i).unicode());
        width += advance(c);
    }
    // The margins the style's item delegate keeps on both sides.
    const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    return int(std::ceil(width)) + 1 + 2 * margin + 2;
}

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
    bool grown = false;
    for (int c = 0; c < table->columnCount() && c < givenWidths.size(); ++c) {
        int width = table->columnWidth(c);
        for (int r = qMax(0, firstRow); r < table->rowCount(); ++r)
            width = qMax(width, textWidth(r, c));
        if (width > table->columnWidth(c)) {
            table->setColumnWidth(c, width);
            grown = true;
        }
    }
    // The row numbers widen too, as the tape grows.
    if (grown || table->minimumWidth() > 0)
        askForRoom();
}

void FittingColumns::fitAll()
{
    QTableWidget *table = tape->table();
    for (int c = 0; c < table->columnCount() && c < givenWidths.size(); ++c)
        table->setColumnWidth(c, givenWidths.at(c));
    table->setMinimumWidth(0);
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
