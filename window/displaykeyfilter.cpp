// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "displaykeyfilter.h"

#include <QEvent>
#include <QLineEdit>

DisplayKeyFilter::DisplayKeyFilter(QLineEdit *display)
    : QObject(display)
{
    display->installEventFilter(this);
}

bool DisplayKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    // Left unaccepted, the shortcut override lets the shortcut map try the
    // key; a key that is no shortcut still reaches the line as a key press,
    // where a read-only line only moves its cursor or selection.
    if (event->type() == QEvent::ShortcutOverride) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
