// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DISPLAYKEYFILTER_H
#define DISPLAYKEYFILTER_H

#include <QObject>

class QLineEdit;

// Keeps every key acting as it does elsewhere while the read-only display
// line has the focus. A read-only QLineEdit still claims printable keys,
// Backspace, Delete, Home, End, the arrows and its editing shortcuts
// (Ctrl+A, Ctrl+X...) ahead of the window's shortcuts; with this filter it
// claims none, so the digit, operation and clear shortcuts keep working.
// Reached with Tab, it leaves its text unselected.
class DisplayKeyFilter : public QObject
{
    Q_OBJECT

public:
    explicit DisplayKeyFilter(QLineEdit *display);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *display;
};

#endif // DISPLAYKEYFILTER_H
