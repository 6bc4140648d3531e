// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screenfit.h"

#include "whenplaced.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>
#include <QWidget>

ScreenFit::ScreenFit(QMainWindow *window, QWidget *history)
    : QObject(window), window(window), history(history)
{
    window->installEventFilter(this);
}

void ScreenFit::restore(const QRect &saved)
{
    if (!saved.isValid())
        return;
    window->resize(saved.size());
    const auto screens = QGuiApplication::screens();
    for (QScreen *screen : screens) {
        if (screen->availableGeometry().intersects(saved)) {
            window->move(saved.topLeft());
            return;
        }
    }
    // On no screen any more (a monitor unplugged, a smaller one, another
    // scale): the window opens where it opens at a first start.
}

QRect ScreenFit::savedGeometry() const
{
    if (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return window->normalGeometry();
    return QRect(window->pos(), window->size());
}

bool ScreenFit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window && event->type() == QEvent::Polish && !polished) {
        // Sent as the window is first shown, before its layout places the
        // widgets: they are laid out once, at the fitted size, and the history
        // stays scrolled as it was.
        polished = true;
        fit();
        WhenPlaced::run(window, this, [this] {
            placed = true;
            fit();
        });
    } else if (watched == window && event->type() == QEvent::LayoutRequest && placed && !checking) {
        // The layout may make the window grow (the scientific keys need more
        // room than the standard ones): seen once it has.
        checking = true;
        beforeLayout = window->size();
        QTimer::singleShot(0, this, &ScreenFit::fitIfGrown);
    }
    return QObject::eventFilter(watched, event);
}

QScreen *ScreenFit::screenFor(const QRect &frame) const
{
    QScreen *best = nullptr;
    int bestArea = 0;
    const auto screens = QGuiApplication::screens();
    for (QScreen *screen : screens) {
        const QRect common = screen->availableGeometry().intersected(frame);
        const int area = common.isEmpty() ? 0 : common.width() * common.height();
        if (area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    return best ? best : window->screen();
}

// 0 gives the history its own minimum again; QWidget reads 0 as unset.
void ScreenFit::setHistoryMinimum(int height)
{
    if (history->minimumHeight() == height)
        return;
    history->setMinimumHeight(height);
    // The window's minimum is cached up the layouts; it is asked for at once.
    if (QWidget *central = window->centralWidget())
        central->updateGeometry();
}

void ScreenFit::fit()
{
    if (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return;
    // The frame is known once the window is placed; before, it counts as none.
    const QRect outer = window->frameGeometry();
    const QSize frame = outer.size() - window->size();
    const QRect area = screenFor(outer)->availableGeometry();
    const QSize room = area.size() - frame;

    setHistoryMinimum(0);
    const int lack = window->minimumSizeHint().height() - room.height();
    if (lack > 0)
        setHistoryMinimum(qMax(1, history->minimumSizeHint().height() - lack));
    const QSize size = window->size().boundedTo(room).expandedTo(window->minimumSizeHint());
    if (size != window->size())
        window->resize(size);

    // Before it is placed, a window without a place of its own is left to
    // the window manager.
    if (!placed && !window->testAttribute(Qt::WA_Moved))
        return;
    // Wholly on the area; one larger than the area shows its top-left part.
    const QSize whole = size + frame;
    const int x = qMax(area.left(), qMin(outer.left(), area.left() + area.width() - whole.width()));
    const int y = qMax(area.top(), qMin(outer.top(), area.top() + area.height() - whole.height()));
    if (QPoint(x, y) != outer.topLeft())
        window->move(x, y);
}

void ScreenFit::fitIfGrown()
{
    checking = false;
    const QSize size = window->size();
    if (size.width() <= beforeLayout.width() && size.height() <= beforeLayout.height())
        return;
    const QRect outer = window->frameGeometry();
    if (!screenFor(outer)->availableGeometry().contains(outer))
        fit();
}
