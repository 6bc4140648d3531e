// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef NUMBUTTON_H
#define NUMBUTTON_H

#include <QPushButton>

// A key of the digit grid: emits its key code (a digit, KeyPoint or KeyExp)
// when it is clicked or its shortcut is pressed.
class NumButton : public QPushButton
{
    Q_OBJECT

public:
    NumButton(int num, QWidget *parent);

    // The key code it sends, for those that describe the key.
    int code() const { return num; }

signals:
    void clicked(int num);

private slots:
    void wasClicked();

private:
    int num;
};

#endif // NUMBUTTON_H
