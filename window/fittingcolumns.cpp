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

FittingColumns::FittingColumns(Tape *tape)
    : QObject(tape), tape(tape)
{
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

int FittingColumns::textWidth(int row, int column) const
{
    const QTableWidgetItem *item = tape->table()->item(row, column);
    if (!item || item->text().isEmpty())
        return 0;
    QTableWidget *table = tape->table();
    // The text, and the margins the style's item delegate keeps on both sides.
    const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    const QFont font = item->font().resolve(table->font());
    return QFontMetrics(font).horizontalAdvance(item->text()) + 2 * margin + 2;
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
