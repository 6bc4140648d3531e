// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "readablehistory.h"

#include <QAbstractItemView>
#include <QColor>
#include <QEvent>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace {

double luminance(const QColor &colour)
{
    auto channel = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

} // namespace

double ReadableHistory::contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

ReadableHistory::ReadableHistory(QAbstractItemView *history)
    : QObject(history), history(history)
{
    history->installEventFilter(this);
    ensureContrast();
}

bool ReadableHistory::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == history && event->type() == QEvent::StyleChange)
        ensureContrast();
    return QObject::eventFilter(watched, event);
}

void ReadableHistory::ensureContrast()
{
    QPalette colours = history->palette();
    bool changed = false;
    // The current cell is the selected one, and while the history has the
    // focus, Fusion lays a translucent focus frame over it, which dims its
    // text by an eighth: the selected colours keep a margin for it.
    const struct { QPalette::ColorRole text, background; double least; } pairs[] = {
        {QPalette::Text, QPalette::Base, MinimumContrast},
        {QPalette::HighlightedText, QPalette::Highlight, MinimumContrast * 1.2},
    };
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (const auto &pair : pairs) {
            const QColor text = colours.color(group, pair.text);
            QColor background = colours.color(group, pair.background);
            // Away from the text: darker under light text, lighter under dark.
            const bool darken = luminance(text) > luminance(background);
            for (int step = 0; step < 40 && contrast(text, background) < pair.least; ++step)
                background = darken ? background.darker(110) : background.lighter(110);
            if (background != colours.color(group, pair.background)) {
                colours.setColor(group, pair.background, background);
                changed = true;
            }
        }
    }
    if (changed)
        history->setPalette(colours);
}
