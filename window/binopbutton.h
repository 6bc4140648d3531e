// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef BINOPBUTTON_H
#define BINOPBUTTON_H

#include "binop.h"

#include <QPushButton>

// An operation key: shows the descriptor's label, answers its shortcut and
// emits a copy of the descriptor when it is clicked.
class BinOpButton : public QPushButton
{
    Q_OBJECT

public:
    BinOpButton(BinOp op, QWidget *parent);

    // The operation it sends, for those that describe the key.
    const BinOp &operation() const { return op; }
    // A key's tool tip: the descriptor's, with the shortcut in parentheses.
    static QString toolTipFor(const QString &toolTip, const QString &shortcut);

signals:
    void clicked(BinOp op);

private slots:
    void wasClicked();

private:
    BinOp op;
};

#endif // BINOPBUTTON_H
