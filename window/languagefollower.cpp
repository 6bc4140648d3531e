// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "languagefollower.h"

#include <QEvent>
#include <QWidget>

// Runs the given function from the constructor and on LanguageChange events of the parent widget.
LanguageFollower::LanguageFollower(QWidget *widget, std::function<void()> retranslate)
    : QObject(widget), retranslate(std::move(retranslate))
{
    widget->installEventFilter(this);
    // The parameter of this name has been moved from; the member holds the function.
    this->retranslate();
}

bool LanguageFollower::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && watched == parent())
        retranslate();
    return QObject::eventFilter(watched, event);
}
