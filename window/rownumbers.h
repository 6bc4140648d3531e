// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef ROWNUMBERS_H
#define ROWNUMBERS_H

#include <QHeaderView>
#include <QVector>

// The history's row numbers, as Qt's own vertical header shows them, each
// measured once. Qt forgets its header's size hint whenever a row comes or
// goes, and measures it again from the texts of up to two hundred rows at
// the next layout: a text layout each, most of what a click or an undo
// cost. A row's number, and so its size, stays what it is; the sizes are
// measured anew only when the font, the style or a label changes.
//
// No Q_OBJECT: to the meta-object system it stays a QHeaderView.
class RowNumbers : public QHeaderView
{
public:
    explicit RowNumbers(QWidget *parent);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
    void changeEvent(QEvent *event) override;

private:
    mutable QVector<QSize> sizes;
};

#endif // ROWNUMBERS_H
