// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef WHENPLACED_H
#define WHENPLACED_H

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

// Runs a function once a window stands where the window system put it: from
// the event loop after the window's first expose, when its place and its
// frame are known. Until then Qt knows only where the window was made, the
// top-left corner of the screen, and a box centred over the window would
// open there.
class WhenPlaced : public QObject
{
    Q_OBJECT

public:
    // Calls fn once `window` is placed (soon, when it already is), unless
    // `context` is gone by then.
    static void run(QWidget *window, QObject *context, std::function<void()> fn);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    WhenPlaced(QWidget *window, QObject *context, std::function<void()> fn);
    bool watchWindowHandle();
    void placed();

    QPointer<QWidget> window;
    std::function<void()> fn;
};

#endif // WHENPLACED_H
