// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbutton.h"

#include "calcnumber.h"

#include <QKeySequence>

NumButton::NumButton(int num, QWidget *parent)
    : QPushButton(QString::number(num, 16), parent), num(num)
{
    if (num == KeyPoint) {
        setText(QStringLiteral("."));
        setShortcut(QKeySequence(QStringLiteral(".")));
    } else if (num == KeyExp) {
        // E is taken by the "exp" operation, so the exponent mark is typed with X.
        setText(QStringLiteral("E"));
        setShortcut(QKeySequence(QStringLiteral("x")));
    } else {
        setShortcut(QKeySequence(text()));
    }
    connect(this, SIGNAL(clicked()), this, SLOT(wasClicked()));
}

void NumButton::wasClicked()
{
    emit clicked(num);
}
