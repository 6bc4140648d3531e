// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DECIMALKEYS_H
#define DECIMALKEYS_H

#include <QLocale>
#include <QObject>
#include <QPointer>

class KeyboardLayer;
class NumButton;
class QWidget;
struct CalcKeys;

// The user's decimal separator types the point, as the "." key does. The
// numeric keypad's decimal key does so whatever its layout makes it send:
// the period (KP_Decimal) already is the point key's shortcut, the comma
// (KP_Separator, as on a German keyboard) is added here. Where the locale
// writes decimals with a comma, the comma of the main keys types the point
// too; elsewhere it is a group separator, and stays without effect. The
// display, the tape and what is copied keep the point.
class DecimalKeys : public QObject
{
    Q_OBJECT

public:
    DecimalKeys(QWidget *window, KeyboardLayer *keyboard, const CalcKeys &keys, const QLocale &locale = QLocale());

    // Whether the main keys' comma types the point in locale.
    static bool commaIsDecimal(const QLocale &locale);

private:
    void commaPressed();

    KeyboardLayer *keyboard;
    QPointer<NumButton> point;
    bool mainCommaIsDecimal;
};

#endif // DECIMALKEYS_H
