// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef LEFTTORIGHTCALCULATOR_H
#define LEFTTORIGHTCALCULATOR_H

#include <QObject>

class QMenu;
class QWidget;

// In a right-to-left language (Arabic, Hebrew) the menus and boxes run
// right to left with the rest of the application, while the calculator
// stays as calculators are there: the digits 7 8 9 from left to right, the
// tape reading value, operation, operand, as the arithmetic is written, and
// the display line with them. A menu opened on the calculator would take
// its direction; it is given the window's, after every change of language.
class LeftToRightCalculator : public QObject
{
    Q_OBJECT

public:
    LeftToRightCalculator(QWidget *window, QWidget *calculator, QMenu *menu);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *window;
    QMenu *menu;
};

#endif // LEFTTORIGHTCALCULATOR_H
