// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef READABLEHISTORY_H
#define READABLEHISTORY_H

#include <QObject>

class QAbstractItemView;

// Keeps the history's text readable in every style: where the style's
// colours give the cells' text, or the selected cell's, less than 4.5:1
// contrast against its background (as Fusion's white on light blue does),
// that background is darkened or lightened until they do. Colours that are
// good enough stay the style's own.
class ReadableHistory : public QObject
{
    Q_OBJECT

public:
    explicit ReadableHistory(QAbstractItemView *history);

    // WCAG 2 contrast ratio of two colours, from 1 to 21.
    static double contrast(const QColor &a, const QColor &b);
    static constexpr double MinimumContrast = 4.5;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ensureContrast();

    QAbstractItemView *history;
};

#endif // READABLEHISTORY_H
