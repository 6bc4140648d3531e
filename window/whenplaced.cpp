// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "whenplaced.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

void WhenPlaced::run(QWidget *window, QObject *context, std::function<void()> fn)
{
    new WhenPlaced(window, context, std::move(fn));
}

WhenPlaced::WhenPlaced(QWidget *window, QObject *context, std::function<void()> fn)
    : QObject(context), window(window), fn(std::move(fn))
{
    QWindow *handle = window->windowHandle();
    if (handle && handle->isExposed())
        placed();
    else if (!watchWindowHandle())
        // The platform window is made when the widget is first shown.
        window->installEventFilter(this);
}

bool WhenPlaced::watchWindowHandle()
{
    QWindow *handle = window->windowHandle();
    if (!handle)
        return false;
    handle->installEventFilter(this);
    return true;
}

bool WhenPlaced::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window && event->type() == QEvent::Show) {
        if (watchWindowHandle())
            window->removeEventFilter(this);
    } else if (event->type() == QEvent::Expose && window && watched == window->windowHandle()
               && window->windowHandle()->isExposed()) {
        watched->removeEventFilter(this);
        placed();
    }
    return QObject::eventFilter(watched, event);
}

// Not inside the expose itself: fn may run a modal box.
void WhenPlaced::placed()
{
    QTimer::singleShot(0, this, [this] {
        // fn may end the context, and with it this object.
        const std::function<void()> call = std::move(fn);
        const bool shown = window;
        deleteLater();
        if (shown)
            call();
    });
}
