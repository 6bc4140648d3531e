// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef MOTIFSTYLE_H
#define MOTIFSTYLE_H

// The program's own Motif look, for Qt 6, where the Motif style plug-in of
// Qt 5 does not exist. It draws what the calculator's windows use (push
// buttons, frames, the display line, the history table with its header and
// scroll bars, the menu bar and menu, message boxes, tool tips) with the
// plug-in's bevels, colours and sizes, so that every widget keeps the
// geometry it has under Qt 5 with the plug-in. Anything else falls to
// QCommonStyle. On Qt 5 the plug-in itself stays in use (see motiflook.h).

#include <QCommonStyle>
#include <QFont>
#include <QPointer>

class QFocusFrame;

class MotifStyle : public QCommonStyle
{
    Q_OBJECT

public:
    MotifStyle();
    ~MotifStyle() override;

    void polish(QPalette &palette) override;
    using QCommonStyle::polish;
    void unpolish(QApplication *application) override;
    using QCommonStyle::unpolish;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl sub,
                         const QWidget *widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption *option,
                         const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contentsSize,
                           const QWidget *widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
                      const QString &text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;

    // What the sizes and text positions need of a font's line (see the .cpp).
    struct LineMetrics
    {
        qreal ascent = 0;
        qreal descent = 0;
        int height = 0;
    };

protected:
    bool event(QEvent *event) override;

private:
    void drawArrow(PrimitiveElement element, const QStyleOption *option, QPainter *painter) const;
    void drawMenuItem(const QStyleOption *option, QPainter *painter) const;
    bool drawViewItemText(const QStyleOption *option, QPainter *painter, const QWidget *widget) const;
    void drawScrollBar(const QStyleOptionComplex *option, QPainter *painter, const QWidget *widget) const;

    const LineMetrics &lineMetrics(const QFont &font) const;

    // Motif marks the widget with the keyboard focus by a frame around it.
    QPointer<QFocusFrame> focusFrame;
    // The metrics of the last font asked about: widgets ask for the same
    // few fonts over and over.
    mutable QFont metricsFont;
    mutable LineMetrics metrics;
    mutable bool metricsKnown = false;
};

#endif // MOTIFSTYLE_H
