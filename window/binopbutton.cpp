// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "binopbutton.h"

#include <QKeySequence>

BinOpButton::BinOpButton(BinOp op, QWidget *parent)
    : QPushButton(op.label, parent), op(op)
{
    if (!op.shortcut.isEmpty())
        setShortcut(QKeySequence(op.shortcut));
    const QString tip = toolTipFor(op.toolTip, op.shortcut);
    if (!tip.isEmpty())
        setToolTip(tip);
    // The signature in the string picks the button's plain clicked() rather than the
    // clicked(BinOp) of this class; wasClicked() turns the one into the other.
    connect(this, SIGNAL(clicked()), this, SLOT(wasClicked()));
}

QString BinOpButton::toolTipFor(const QString &toolTip, const QString &shortcut)
{
    if (shortcut.isEmpty())
        return toolTip;
    return toolTip + QStringLiteral(" (") + shortcut + QStringLiteral(")");
}

void BinOpButton::wasClicked()
{
    emit clicked(op);
}
