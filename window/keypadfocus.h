// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef KEYPADFOCUS_H
#define KEYPADFOCUS_H

#include <QObject>

class BinOpButton;
class QWidget;
struct CalcKeys;

// Keeps the keyboard focus in its place when the view changes. An
// operation key that is hidden with its keypad would hand the focus on to
// the next widget (Ctrl+S on "times" landed on "?"); instead it goes to
// the same operation's key in the other view, or, for a key the standard
// view lacks, to the standard key in the same column. The focus moves while
// the old keypad is being hidden, so that it is told once, on the new key.
class KeypadFocus : public QObject
{
    Q_OBJECT

public:
    // The two keypads that the views show, each holding its operation keys.
    KeypadFocus(const CalcKeys &keys, QWidget *scientific, QWidget *standard);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    BinOpButton *counterpart(const BinOpButton *key, const QWidget *keypad) const;

    const CalcKeys &keys;
    QWidget *scientific;
    QWidget *standard;
};

#endif // KEYPADFOCUS_H
