// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "displaykeyfilter.h"

#include "displayaccessible.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>

DisplayKeyFilter::DisplayKeyFilter(QLineEdit *display)
    : QObject(display), display(display)
{
    DisplayAccessible::install(display);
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
    // A line reached with Tab selects its whole text, and a screen reader
    // then says "selected" on the way in and "unselected" at the next
    // number or on the way out. The number is read whole anyway: the line
    // takes the focus as after a click, its text left unselected.
    if (event->type() == QEvent::FocusIn && watched == display) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason) {
            QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
            QCoreApplication::sendEvent(display, &plain);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
