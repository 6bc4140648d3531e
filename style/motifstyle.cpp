// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "motifstyle.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFocusFrame>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyleOption>
#include <QtMath>
#include <qdrawutil.h>

namespace {

// Every bevel of the look is two pixels wide.
constexpr int Bevel = 2;

// Menu items: the raised frame of the item under the mouse, the margins
// around the text, and the room the plug-in adds to an item with a shortcut
// (measured: its menus are that much wider than text and shortcut).
constexpr int ItemFrame = 2;
constexpr int ItemHMargin = 3;
constexpr int ItemVMargin = 2;
constexpr int ItemShortcutRoom = 36;

// Qt 6 takes a font's ascent and descent unrounded from its tables where
// Qt 5 rounded each up to a whole pixel, so a line of text is often a pixel
// shorter on Qt 6 and sits up to a pixel higher. The look's sizes and text
// positions are those of the Qt 5 style: the helpers below say what Qt 6
// lacks, and are zero on Qt 5.
using LineMetrics = MotifStyle::LineMetrics;

int qt5LineHeight(const LineMetrics &line)
{
    return qCeil(line.ascent) + qCeil(line.descent);
}

// Widgets size a text line either by QFontMetrics::height() (the line
// edit, menus) or by the height of a laid-out line (buttons, the menu bar,
// headers); the shortfall of each against Qt 5:
int shortfallOfHeight(const LineMetrics &line)
{
    return qMax(0, qt5LineHeight(line) - line.height);
}

int shortfallOfLine(const LineMetrics &line)
{
    return qMax(0, qt5LineHeight(line) - qCeil(line.ascent + line.descent));
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
// How far below Qt 6's baseline Qt 5 puts a line aligned in a box `height`
// high. Item views centre the laid-out line on whole pixels, QPainter's text
// on fractions of one.
int baselineShift(const LineMetrics &line, int height, Qt::Alignment alignment, bool wholePixels)
{
    const int ascent5 = qCeil(line.ascent);
    qreal qt5 = ascent5;
    qreal qt6 = line.ascent;
    if (alignment & Qt::AlignBottom) {
        qt5 = height - qCeil(line.descent);
        qt6 = height - line.descent;
    } else if (alignment & Qt::AlignVCenter) {
        const int line5 = qt5LineHeight(line);
        if (wholePixels) {
            qt5 = (height - line5) / 2 + ascent5;
            qt6 = (height - qRound(line.ascent + line.descent)) / 2 + line.ascent;
        } else {
            qt5 = (height - line5) / 2.0 + ascent5;
            qt6 = (height - (line.ascent + line.descent)) / 2.0 + line.ascent;
        }
    }
    return qFloor(qt5 + 0.5) - qFloor(qt6 + 0.5);
}
#endif

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
// Whether word wrapping can never break the text: letters, digits, points
// and signs, a minus only before a digit (numbers such as -1.5e-07, NAN).
bool unbreakable(const QString &text)
{
    for (int i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        const bool alnum = (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        const bool minus = c == u'-' && i + 1 < text.size() && text.at(i + 1).isDigit();
        if (!alnum && !minus && c != u'.' && c != u'+')
            return false;
    }
    return true;
}
#endif

QFont fontOf(const QWidget *widget)
{
    return widget ? widget->font() : QApplication::font();
}

void shadePanel(QPainter *painter, const QRect &rect, const QPalette &palette, bool sunken,
                const QBrush *fill = nullptr)
{
    qDrawShadePanel(painter, rect, palette, sunken, Bevel, fill);
}

} // namespace

MotifStyle::MotifStyle()
{
    setObjectName(QStringLiteral("korvane-motif"));
}

// Later, not now: QApplication::setStyle() still walks the widgets it
// listed, the frame among them, after the old style is unpolished and
// deleted.
MotifStyle::~MotifStyle()
{
    if (focusFrame)
        focusFrame->deleteLater();
}

// On Qt 5 every shortfall and shift is zero: the metrics stay zero there.
const MotifStyle::LineMetrics &MotifStyle::lineMetrics(const QFont &font) const
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    if (!metricsKnown || !(font == metricsFont)) {
        const QFontMetricsF exact(font);
        metrics = {exact.ascent(), exact.descent(), QFontMetrics(font).height()};
        metricsFont = font;
        metricsKnown = true;
    }
#else
    Q_UNUSED(font);
#endif
    return metrics;
}

void MotifStyle::polish(QPalette &palette)
{
    // The light edge of a bevel must stand apart from a white base.
    if (palette.brush(QPalette::Active, QPalette::Light) == palette.brush(QPalette::Active, QPalette::Base)) {
        const QColor light = palette.color(QPalette::Active, QPalette::Light).darker(108);
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, QPalette::Light, light);
    }
    // Motif selects in reverse video: the text colour behind, the base on it.
    palette.setColor(QPalette::Active, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Text));
    palette.setColor(QPalette::Active, QPalette::HighlightedText, palette.color(QPalette::Active, QPalette::Base));
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Text));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, palette.color(QPalette::Active, QPalette::Base));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, palette.color(QPalette::Disabled, QPalette::Text));
    palette.setColor(QPalette::Disabled, QPalette::HighlightedText, palette.color(QPalette::Disabled, QPalette::Base));
}

void MotifStyle::unpolish(QApplication *application)
{
    if (focusFrame)
        focusFrame->deleteLater();
    QCommonStyle::unpolish(application);
}

// QApplication tells the style of every focus change; the frame follows the
// focus widget.
bool MotifStyle::event(QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (QWidget *widget = QApplication::focusWidget()) {
            if (!focusFrame)
                focusFrame = new QFocusFrame(widget);
            focusFrame->setWidget(widget);
        } else if (focusFrame) {
            focusFrame->setWidget(nullptr);
        }
    } else if (event->type() == QEvent::FocusOut && focusFrame) {
        focusFrame->setWidget(nullptr);
    }
    return QCommonStyle::event(event);
}

int MotifStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    switch (metric) {
    case PM_ButtonDefaultIndicator:
        return 5;
    case PM_ButtonShiftHorizontal:
    case PM_ButtonShiftVertical:
    case PM_MenuHMargin:
    case PM_MenuVMargin:
        return 0;
    case PM_MenuBarPanelWidth:
    case PM_MenuBarHMargin:
    case PM_MenuPanelWidth:
    case PM_DefaultFrameWidth:
    case PM_FocusFrameHMargin:
    case PM_FocusFrameVMargin:
        return Bevel;
    default:
        return QCommonStyle::pixelMetric(metric, option, widget);
    }
}

int MotifStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                          QStyleHintReturn *returnData) const
{
    switch (hint) {
    case SH_DitherDisabledText:
    case SH_ScrollBar_MiddleClickAbsolutePosition:
    case SH_Menu_SpaceActivatesItem:
    case SH_ScrollView_FrameOnlyAroundContents:
    case SH_DrawMenuBarSeparator:
    case SH_MessageBox_UseBorderForButtonSpacing:
        return 1;
    case SH_EtchDisabledText:
    case SH_MainWindow_SpaceBelowMenuBar:
    case SH_MenuBar_AltKeyNavigation:
    case SH_Menu_MouseTracking:
    case SH_MenuBar_MouseTracking:
    case SH_ItemView_ChangeHighlightOnFocus:
    case SH_Menu_AllowActiveAndDisabled:
    case SH_Slider_StopMouseOverSlider: // the scroll bars' too
    case SH_DialogButtonBox_ButtonsHaveIcons:
        return 0;
    case SH_DialogButtonLayout:
        return QDialogButtonBox::KdeLayout;
    default:
        return QCommonStyle::styleHint(hint, option, widget, returnData);
    }
}

void MotifStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    switch (element) {
    case PE_PanelButtonCommand:
    case PE_PanelButtonBevel: {
        const bool sunken = option->state & State_Sunken;
        const bool on = option->state & State_On;
        QBrush fill = option->palette.brush(QPalette::Button);
        if (sunken)
            fill = option->palette.brush(QPalette::Mid);
        else if (on && (option->state & State_Enabled))
            fill = QBrush(option->palette.mid().color(), Qt::Dense4Pattern);
        shadePanel(painter, option->rect, option->palette, sunken || on, &fill);
        return;
    }
    case PE_FrameFocusRect:
        // The focus frame already marks a focused widget; items inside a view
        // still get their own rectangle.
        if ((option->state & State_HasFocus) && !(option->state & State_Item) && focusFrame
            && focusFrame->isVisible())
            return;
        break;
    case PE_PanelMenuBar:
        shadePanel(painter, option->rect, option->palette, false, &option->palette.brush(QPalette::Button));
        return;
    case PE_FrameMenu:
        shadePanel(painter, option->rect, option->palette, false);
        return;
    case PE_IndicatorArrowUp:
    case PE_IndicatorArrowDown:
    case PE_IndicatorArrowLeft:
    case PE_IndicatorArrowRight:
        drawArrow(element, option, painter);
        return;
    default:
        break;
    }
    QCommonStyle::drawPrimitive(element, option, painter, widget);
}

// A Motif arrow: a triangle in the button colour, its slanted edges two
// pixels thick and lit from the top left, on the shadow side dark; pressed,
// light and shadow change places. Laid out pointing left, row by row, then
// mirrored or turned.
void MotifStyle::drawArrow(PrimitiveElement element, const QStyleOption *option, QPainter *painter) const
{
    const int size = qMin(option->rect.width(), option->rect.height());
    if (size < 4)
        return;
    const int left = option->rect.x() + (option->rect.width() - size) / 2;
    const int top = option->rect.y() + (option->rect.height() - size) / 2;
    const bool enabled = option->state & State_Enabled;
    const bool sunken = option->state & State_Sunken;
    const QPalette &pal = option->palette;
    const QColor lit = enabled ? (sunken ? pal.dark().color() : pal.light().color()) : pal.mid().color();
    const QColor shaded = enabled ? (sunken ? pal.light().color() : pal.dark().color()) : pal.mid().color();
    const QColor fill = pal.button().color();
    // The flat back of the arrow faces the light only on the left or the top.
    const bool backLit = element == PE_IndicatorArrowRight || element == PE_IndicatorArrowDown;
    const bool vertical = element == PE_IndicatorArrowUp || element == PE_IndicatorArrowDown;
    const bool mirrored = element == PE_IndicatorArrowRight || element == PE_IndicatorArrowDown;

    // run(row, from, to, colour): columns from..to of a row of the left arrow.
    auto run = [&](int row, int from, int to, const QColor &colour) {
        if (from > to)
            return;
        if (mirrored) {
            const int f = size - 1 - to;
            to = size - 1 - from;
            from = f;
        }
        const QRect r = vertical ? QRect(left + row, top + from, 1, to - from + 1)
                                 : QRect(left + from, top + row, to - from + 1, 1);
        painter->fillRect(r, colour);
    };
    const int back = size - 2;
    for (int row = 0; row < size; ++row) {
        const bool upper = row < size / 2;
        const int fromTip = upper ? row : size - 1 - row;
        const int edge = qMax(0, back - 2 * fromTip);
        // The two rows nearest a corner have a back one pixel wide.
        const int backFrom = fromTip < 2 ? size - 1 : back;
        const int edgeTo = qMin(edge + 3, upper ? backFrom - 1 : size - 1);
        run(row, edgeTo + 1, backFrom - 1, fill);
        run(row, edge, edgeTo, upper ? lit : shaded);
        run(row, qMax(backFrom, edgeTo + 1), size - 1, backLit ? lit : shaded);
    }
}

void MotifStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                             const QWidget *widget) const
{
    switch (element) {
    case CE_PushButton:
        if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option)) {
            proxy()->drawControl(CE_PushButtonBevel, button, painter, widget);
            QStyleOptionButton label = *button;
            label.rect = subElementRect(SE_PushButtonContents, button, widget);
            proxy()->drawControl(CE_PushButtonLabel, &label, painter, widget);
            if (button->state & State_HasFocus) {
                QStyleOptionFocusRect focus;
                focus.QStyleOption::operator=(*button);
                focus.rect = subElementRect(SE_PushButtonFocusRect, button, widget);
                proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
            }
            return;
        }
        break;
    case CE_PushButtonBevel:
        if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option)) {
            QRect bevel = button->rect;
            if (button->features & (QStyleOptionButton::AutoDefaultButton | QStyleOptionButton::DefaultButton)) {
                const int indicator = proxy()->pixelMetric(PM_ButtonDefaultIndicator, button, widget);
                bevel.adjust(indicator, indicator, -indicator, -indicator);
            }
            // The default button sits in a sunken well.
            if (button->features & QStyleOptionButton::DefaultButton)
                qDrawShadePanel(painter, button->rect.adjusted(1, 1, -1, -1), button->palette, true);
            if (!(button->features & QStyleOptionButton::Flat) || (button->state & (State_Sunken | State_On))) {
                QStyleOptionButton panel = *button;
                panel.rect = bevel;
                proxy()->drawPrimitive(PE_PanelButtonCommand, &panel, painter, widget);
            }
            return;
        }
        break;
    case CE_HeaderSection:
        if (const auto *header = qstyleoption_cast<const QStyleOptionHeader *>(option)) {
            shadePanel(painter, header->rect, header->palette, header->state & (State_Sunken | State_On),
                       &header->palette.brush(QPalette::Button));
            return;
        }
        break;
    case CE_MenuBarEmptyArea:
        return;
    case CE_MenuBarItem:
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
            if ((item->state & State_Selected) && (item->state & State_Enabled))
                shadePanel(painter, item->rect, item->palette, false, &item->palette.brush(QPalette::Button));
            const int flags = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine;
            drawItemText(painter, item->rect, flags, item->palette, item->state & State_Enabled, item->text,
                         QPalette::ButtonText);
            return;
        }
        break;
    case CE_MenuItem:
        drawMenuItem(option, painter);
        return;
    case CE_ItemViewItem:
        if (drawViewItemText(option, painter, widget))
            return;
        break;
    default:
        break;
    }
    QCommonStyle::drawControl(element, option, painter, widget);
}

void MotifStyle::drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
                              const QString &text, QPalette::ColorRole textRole) const
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const int shift = baselineShift(lineMetrics(painter->font()), rect.height(), Qt::Alignment(flags), false);
    QCommonStyle::drawItemText(painter, rect.translated(0, shift), flags, palette, enabled, text, textRole);
#else
    QCommonStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
#endif
}

// On Qt 6 a cell's text goes where Qt 5 puts it, often a pixel lower than
// Qt 6 would. A cell that is one line of text, left-aligned and never
// elided or wrapped (the history's) is drawn here directly: its text is
// shaped once, where the common style would shape it twice (to size it and
// to draw it). False where the common style draws the cell as it is.
bool MotifStyle::drawViewItemText(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const auto *item = qstyleoption_cast<const QStyleOptionViewItem *>(option);
    if (!item || item->text.isEmpty()
        || (item->features & (QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration)))
        return false;
    const LineMetrics &line = lineMetrics(item->font);
    const Qt::Alignment alignment = visualAlignment(item->direction, item->displayAlignment);
    const bool plain = !(item->state & (State_HasFocus | State_Editing)) && item->textElideMode == Qt::ElideNone
                       && (!(item->features & QStyleOptionViewItem::WrapText) || unbreakable(item->text))
                       && (alignment & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute) == Qt::AlignLeft
                       && (alignment & Qt::AlignVertical_Mask) == Qt::AlignVCenter
                       && !item->text.contains(QLatin1Char('\n')) && !item->text.contains(QChar::LineSeparator);
    if (plain) {
        painter->save();
        painter->setClipRect(item->rect);
        proxy()->drawPrimitive(PE_PanelItemViewItem, item, painter, widget);
        QPalette::ColorGroup group = (item->state & State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(item->state & State_Active))
            group = QPalette::Inactive;
        painter->setPen(item->palette.color(group, (item->state & State_Selected) ? QPalette::HighlightedText
                                                                                  : QPalette::Text));
        painter->setFont(item->font);
        const int margin = proxy()->pixelMetric(PM_FocusFrameHMargin, nullptr, widget) + 1;
        const int top = item->rect.y() + (item->rect.height() - qt5LineHeight(line)) / 2;
        painter->drawText(QPointF(item->rect.x() + margin, top + qCeil(line.ascent)), item->text);
        painter->restore();
        return true;
    }

    const int shift = baselineShift(line, item->rect.height(), item->displayAlignment, true);
    if (shift == 0)
        return false;
    // The cell first, then its text alone, moved.
    QStyleOptionViewItem cell = *item;
    cell.text.clear();
    QCommonStyle::drawControl(CE_ItemViewItem, &cell, painter, widget);
    QStyleOptionViewItem text = *item;
    if (item->state & State_Selected) {
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            text.palette.setColor(group, QPalette::Text, item->palette.color(group, QPalette::HighlightedText));
    }
    text.state &= ~(State_Selected | State_HasFocus);
    text.backgroundBrush = Qt::NoBrush;
    text.features &= ~QStyleOptionViewItem::Alternate;
    text.rect.translate(0, shift);
    QCommonStyle::drawControl(CE_ItemViewItem, &text, painter, widget);
    return true;
#else
    Q_UNUSED(option);
    Q_UNUSED(painter);
    Q_UNUSED(widget);
    return false;
#endif
}

// A menu's items: text and shortcut; the item under the mouse raised.
void MotifStyle::drawMenuItem(const QStyleOption *option, QPainter *painter) const
{
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (!item)
        return;
    const QRect &r = item->rect;
    const QPalette &pal = item->palette;
    if (item->menuItemType == QStyleOptionMenuItem::Separator) {
        qDrawShadeLine(painter, r.left() + 1, r.center().y() - 1, r.right() - 1, r.center().y() - 1, pal,
                       true, 1, 0);
        return;
    }
    const bool enabled = item->state & State_Enabled;
    if ((item->state & State_Selected) && enabled)
        shadePanel(painter, r, pal, false, &pal.brush(QPalette::Button));
    else
        painter->fillRect(r, pal.brush(QPalette::Button));

    const int inset = ItemFrame + ItemHMargin;
    const QRect textRect = r.adjusted(inset, ItemFrame + ItemVMargin, -inset, -(ItemFrame + ItemVMargin));
    QString text = item->text;
    const int tab = text.indexOf(QLatin1Char('\t'));
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine;
    if (tab >= 0) {
        // Shortcuts start together, in a column as wide as the widest one.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        const int shortcutWidth = item->reservedShortcutWidth;
#else
        const int shortcutWidth = item->tabWidth;
#endif
        QRect shortcutRect = textRect;
        shortcutRect.setLeft(r.right() + 1 - shortcutWidth - inset);
        drawItemText(painter, shortcutRect, flags, pal, enabled, text.mid(tab + 1), QPalette::ButtonText);
        text.truncate(tab);
    }
    drawItemText(painter, textRect, flags, pal, enabled, text, QPalette::ButtonText);
}

void MotifStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                    const QWidget *widget) const
{
    if (control == CC_ScrollBar) {
        drawScrollBar(option, painter, widget);
        return;
    }
    QCommonStyle::drawComplexControl(control, option, painter, widget);
}

// A sunken groove in the mid colour, with the arrows and a raised slider in it.
void MotifStyle::drawScrollBar(const QStyleOptionComplex *option, QPainter *painter, const QWidget *widget) const
{
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (!bar)
        return;
    shadePanel(painter, bar->rect, bar->palette, true, &bar->palette.brush(QPalette::Mid));
    const bool horizontal = bar->orientation == Qt::Horizontal;
    const struct {
        SubControl sub;
        PrimitiveElement arrow;
    } parts[] = {{SC_ScrollBarSubLine, horizontal ? PE_IndicatorArrowLeft : PE_IndicatorArrowUp},
                 {SC_ScrollBarAddLine, horizontal ? PE_IndicatorArrowRight : PE_IndicatorArrowDown},
                 {SC_ScrollBarSlider, PE_CustomBase}};
    for (const auto &part : parts) {
        if (!(bar->subControls & part.sub))
            continue;
        QStyleOption piece = *bar;
        piece.rect = proxy()->subControlRect(CC_ScrollBar, bar, part.sub, widget);
        if (!piece.rect.isValid())
            continue;
        piece.state &= ~State_Sunken;
        if ((bar->activeSubControls & part.sub) && (bar->state & State_Sunken))
            piece.state |= State_Sunken;
        if (bar->minimum == bar->maximum)
            piece.state &= ~State_Enabled;
        if (part.sub == SC_ScrollBarSlider) {
            if (bar->minimum != bar->maximum)
                shadePanel(painter, piece.rect, piece.palette, false, &piece.palette.brush(QPalette::Button));
        } else {
            drawArrow(part.arrow, &piece, painter);
        }
    }
}

QRect MotifStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl sub,
                                 const QWidget *widget) const
{
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (control != CC_ScrollBar || !bar)
        return QCommonStyle::subControlRect(control, option, sub, widget);

    // Inside the groove's bevel: a square arrow at each end, the slider
    // travelling between them.
    const QRect inner = bar->rect.adjusted(Bevel, Bevel, -Bevel, -Bevel);
    const bool horizontal = bar->orientation == Qt::Horizontal;
    const int thickness = horizontal ? inner.height() : inner.width();
    const int length = horizontal ? inner.width() : inner.height();
    const int arrow = qMin(thickness, length / 2);
    const int track = length - 2 * arrow;
    const int range = bar->maximum - bar->minimum;
    int sliderLength = track;
    if (range > 0) {
        sliderLength = int(qint64(track) * bar->pageStep / (qint64(range) + bar->pageStep));
        sliderLength = qBound(qMin(proxy()->pixelMetric(PM_ScrollBarSliderMin, bar, widget), track), sliderLength, track);
    }
    const int sliderStart = arrow
                            + sliderPositionFromValue(bar->minimum, bar->maximum, bar->sliderPosition,
                                                      track - sliderLength, bar->upsideDown);
    auto along = [&](int start, int size) {
        return horizontal ? QRect(inner.x() + start, inner.y(), size, thickness)
                          : QRect(inner.x(), inner.y() + start, thickness, size);
    };
    QRect r;
    switch (sub) {
    case SC_ScrollBarSubLine:
        r = along(0, arrow);
        break;
    case SC_ScrollBarAddLine:
        r = along(length - arrow, arrow);
        break;
    case SC_ScrollBarSubPage:
        r = along(arrow, sliderStart - arrow);
        break;
    case SC_ScrollBarAddPage:
        r = along(sliderStart + sliderLength, length - arrow - sliderStart - sliderLength);
        break;
    case SC_ScrollBarSlider:
        r = along(sliderStart, sliderLength);
        break;
    case SC_ScrollBarGroove:
        r = along(arrow, track);
        break;
    default:
        r = bar->rect;
        break;
    }
    return visualRect(bar->direction, bar->rect, r);
}

QRect MotifStyle::subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const
{
    switch (element) {
    case SE_PushButtonContents:
    case SE_PushButtonFocusRect:
        if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option)) {
            int inset = proxy()->pixelMetric(PM_DefaultFrameWidth, button, widget);
            if (button->features & (QStyleOptionButton::AutoDefaultButton | QStyleOptionButton::DefaultButton))
                inset += proxy()->pixelMetric(PM_ButtonDefaultIndicator, button, widget);
            if (element == SE_PushButtonFocusRect)
                inset += 1;
            return visualRect(button->direction, button->rect,
                              button->rect.adjusted(inset, inset, -inset, -inset));
        }
        break;
    default:
        break;
    }
    return QCommonStyle::subElementRect(element, option, widget);
}

QSize MotifStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contentsSize,
                                   const QWidget *widget) const
{
    QSize size = QCommonStyle::sizeFromContents(type, option, contentsSize, widget);
    switch (type) {
    case CT_PushButton:
        if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option)) {
            if (!button->text.isEmpty()
                && (button->features & (QStyleOptionButton::AutoDefaultButton | QStyleOptionButton::DefaultButton)))
                size.setWidth(qMax(75, size.width()));
            // One pixel taller than the common style's button.
            size.rheight() += 1;
            if (!button->text.isEmpty())
                size.rheight() += shortfallOfLine(lineMetrics(fontOf(widget)));
        }
        break;
    case CT_MenuItem:
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
            if (item->menuItemType == QStyleOptionMenuItem::Separator) {
                size = QSize(10, ItemFrame);
                break;
            }
            int w = contentsSize.width() + 2 * (ItemFrame + ItemHMargin);
            if (item->text.contains(QLatin1Char('\t')))
                w += ItemShortcutRoom;
            const int h = qMax(contentsSize.height(), item->fontMetrics.height())
                          + shortfallOfHeight(lineMetrics(fontOf(widget))) + 2 * (ItemFrame + ItemVMargin);
            size = QSize(w, h);
        }
        break;
    case CT_MenuBarItem:
        // The plug-in's room around a menu bar item's text.
        if (!size.isEmpty())
            size += QSize(16, 6 + shortfallOfLine(lineMetrics(fontOf(widget))));
        break;
    case CT_LineEdit:
        size.rheight() += shortfallOfHeight(lineMetrics(fontOf(widget)));
        break;
    case CT_HeaderSection:
        size.rheight() += shortfallOfLine(lineMetrics(fontOf(widget)));
        break;
    default:
        break;
    }
    return size;
}
