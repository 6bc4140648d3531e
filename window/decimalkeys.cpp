// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "decimalkeys.h"

#include "calckeys.h"
#include "calcnumber.h"
#include "keyboardlayer.h"
#include "numbutton.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QShortcut>

DecimalKeys::DecimalKeys(QWidget *window, KeyboardLayer *keyboard, const CalcKeys &keys, const QLocale &locale)
    : QObject(keyboard), keyboard(keyboard), mainCommaIsDecimal(commaIsDecimal(locale))
{
    for (NumButton *digit : keys.digits) {
        if (digit->code() == KeyPoint)
            point = digit;
    }
    // One shortcut for both commas: Qt matches shortcuts without the keypad
    // mark, which the key press itself still carries.
    auto *comma = new QShortcut(QKeySequence(Qt::Key_Comma), window);
    connect(comma, &QShortcut::activated, this, &DecimalKeys::commaPressed);
}

bool DecimalKeys::commaIsDecimal(const QLocale &locale)
{
    return QString(locale.decimalPoint()) == QLatin1String(",");
}

void DecimalKeys::commaPressed()
{
    const bool keypad = QGuiApplication::keyboardModifiers() & Qt::KeypadModifier;
    if (point && (keypad || mainCommaIsDecimal))
        keyboard->pressKey(point);
}
