// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lefttorightcalculator.h"

#include <QEvent>
#include <QMenu>
#include <QWidget>

// Sets the calculator to left to right and gives the menu the window's direction, at once and
// after each LayoutDirectionChange event of the window. A direction set explicitly is no longer
// inherited, so the event filter has to renew the menu's.
LeftToRightCalculator::LeftToRightCalculator(QWidget *window, QWidget *calculator, QMenu *menu)
    : QObject(window), window(window), menu(menu)
{
    calculator->setLayoutDirection(Qt::LeftToRight);
    menu->setLayoutDirection(window->layoutDirection());
    // The window follows the application's direction, which a translation sets.
    window->installEventFilter(this);
}

bool LeftToRightCalculator::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window && event->type() == QEvent::LayoutDirectionChange)
        menu->setLayoutDirection(window->layoutDirection());
    return QObject::eventFilter(watched, event);
}
