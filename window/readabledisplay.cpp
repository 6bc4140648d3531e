// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "readabledisplay.h"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPalette>

ReadableDisplay::ReadableDisplay(QLineEdit *display)
    : QObject(display), display(display), captionSize(display->font().pointSizeF())
{
    QPalette colours = display->palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    display->setPalette(colours);
    connect(display, &QLineEdit::textChanged, this, &ReadableDisplay::fit);
    display->installEventFilter(this);
    fit();
}

bool ReadableDisplay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == display && event->type() == QEvent::Resize)
        fit();
    return QObject::eventFilter(watched, event);
}

void ReadableDisplay::fit()
{
    QFont font = display->font();
    font.setPointSizeF(captionSize * Scale);
    // Room for the text: the line's contents less the margins QLineEdit keeps.
    const int room = display->contentsRect().width() - 8;
    const QString text = display->text();
    const int width = QFontMetrics(font).horizontalAdvance(text);
    if (width > room && room > 0) {
        font.setPointSizeF(qMax(MinimumSize, font.pointSizeF() * room / width));
        // Glyph sizes are rounded to pixels: step down until it fits. Below
        // the captions' size only where the line is too narrow for them (a
        // large screen font in a narrow window): a small digit is still
        // read, a hidden one not at all.
        while (QFontMetrics(font).horizontalAdvance(text) > room && font.pointSizeF() > MinimumSize)
            font.setPointSizeF(qMax(MinimumSize, font.pointSizeF() - 0.25));
    }
    if (font != display->font())
        display->setFont(font);
}
