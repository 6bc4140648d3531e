// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rownumbers.h"

#include <QEvent>

// Answers size requests from a cache indexed by logical row, which the base class's measurement
// fills on demand and a font or style change empties.
RowNumbers::RowNumbers(QWidget *parent)
    : QHeaderView(Qt::Vertical, parent)
{
    // As QTableView makes its own.
    setSectionsClickable(true);
    setHighlightSections(true);
}

QSize RowNumbers::sectionSizeFromContents(int logicalIndex) const
{
    if (logicalIndex < 0)
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    // New entries are invalid QSizes, meaning not yet measured: asking for row 5 first makes six,
    // and measures only the last.
    if (logicalIndex >= sizes.size())
        sizes.resize(logicalIndex + 1);
    QSize &size = sizes[logicalIndex];
    if (!size.isValid())
        size = QHeaderView::sectionSizeFromContents(logicalIndex);
    return size;
}

void RowNumbers::changeEvent(QEvent *event)
{
    // Emptied before the base class reacts, so that any measuring it sets off finds no old size.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        sizes.clear();
    QHeaderView::changeEvent(event);
}
