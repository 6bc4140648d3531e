// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef READABLEDISPLAY_H
#define READABLEDISPLAY_H

#include <QObject>

class QLineEdit;

// The number the calculator exists to show, made easy to read: black on
// white whatever the style's own colours, and half as large again as the
// key captions. A number too long for the line at that size (up to 26
// characters with an exponent) is drawn smaller, so that no digit is cut
// off: down to the captions' size in the window as it is made, smaller
// where large fonts leave the line too narrow even for that.
class ReadableDisplay : public QObject
{
    Q_OBJECT

public:
    explicit ReadableDisplay(QLineEdit *display);

    // How much larger than the key captions the display line draws a number
    // that fits.
    static constexpr double Scale = 1.5;
    // The least point size the display line draws a number at.
    static constexpr double MinimumSize = 4.0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fit();

    QLineEdit *display;
    double captionSize;
};

#endif // READABLEDISPLAY_H
