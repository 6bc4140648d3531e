// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef LANGUAGEFOLLOWER_H
#define LANGUAGEFOLLOWER_H

#include <QObject>

#include <functional>

class QWidget;

// Gives texts made outside a widget's own retranslation the language the
// widget is in: calls retranslate at once and after every language change
// that the widget receives. A capability beside the window uses it for the
// texts it adds (menu items, spoken names); it lives as long as the widget.
class LanguageFollower : public QObject
{
    Q_OBJECT

public:
    LanguageFollower(QWidget *widget, std::function<void()> retranslate);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> retranslate;
};

#endif // LANGUAGEFOLLOWER_H
