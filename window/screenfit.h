// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef SCREENFIT_H
#define SCREENFIT_H

#include <QObject>
#include <QRect>
#include <QSize>

class QMainWindow;
class QScreen;
class QWidget;

// Keeps the window wholly on the available area of a screen (the screen less
// its panels) at any scale factor. It opens no larger than that area; where
// the keys would not fit, the history gives up its height first, so that
// every key keeps its size. A place kept from the last run is taken up again
// only while it is on a screen. Once the window system has framed and placed
// the window, and whenever a change of view makes it grow, a window that
// sticks out is shrunk and moved onto the area.
class ScreenFit : public QObject
{
    Q_OBJECT

public:
    // The history is the part of the window that may shrink for the keys.
    ScreenFit(QMainWindow *window, QWidget *history);

    // Before the window shows: the place and size that savedGeometry() gave
    // at the end of the last run, or an invalid rect for none.
    void restore(const QRect &saved);
    // Where the window stands (its frame's top-left corner) and its size
    // inside the frame, in device-independent pixels.
    QRect savedGeometry() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fit();
    void fitIfGrown();
    QScreen *screenFor(const QRect &frame) const;
    void setHistoryMinimum(int height);

    QMainWindow *window;
    QWidget *history;
    // The window's size before the layout's latest change, while that
    // change is being looked at.
    QSize beforeLayout;
    bool checking = false;
    bool polished = false;
    bool placed = false;
};

#endif // SCREENFIT_H
