// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "binopbutton.h"

#include <QKeySequence>

BinOpButton::BinOpButton(BinOp op, QWidget *parent)
    : QPushButton(op.label, parent), op(op)
{
    QString tip = op.toolTip;
    if (!op.shortcut.isEmpty()) {
        setShortcut(QKeySequence(op.shortcut));
        tip += QStringLiteral(" (") + op.shortcut + QStringLiteral(")");
    }
    if (!tip.isEmpty())
        setToolTip(tip);
    connect(this, SIGNAL(clicked()), this, SLOT(wasClicked()));
}

void BinOpButton::wasClicked()
{
    emit clicked(op);
}
