/*
 * Gives the program's widgets their look on top of Qt's Fusion style, with colours, sizes, fonts
 * and images fetched from CUiResource by key at each call. Metrics and content sizes fix the
 * geometry; the draw methods then paint an element outright, or let the base style paint it, often
 * from a copy of the option with changed colours. Elements not handled here go to the base style,
 * which takes its colours from the palette, hence themePalette. Tab bars can carry images and text
 * settings of their own: the two static setters store them on the bar as lists of four, and
 * drawControl reads them back by position.
 */
#include "platform/widgets/Style.h"

#include "platform/widgets/UiResource.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QPainter>
#include <QSplitter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>

namespace GK {

namespace {

QColor color(const char* key)
{
    return CUiResource::instance()->getColor(QLatin1String(key));
}

int size(const char* key)
{
    return CUiResource::instance()->getSize(QLatin1String(key));
}

// A size from the theme, but never less than the text needs: a larger font must not clip.
int atLeastText(const char* key, const QStyleOption* option, int padding)
{
    // Without an option there is no font to measure, and the theme's size stands alone. Otherwise
    // the larger wins: a text height of 18 with padding 4 beats a theme size of 20 and gives 22.
    const int text = option ? option->fontMetrics.height() + padding : 0;
    return qMax(size(key), text);
}

bool isVertical(QTabBar::Shape shape)
{
    return shape == QTabBar::RoundedWest || shape == QTabBar::RoundedEast ||
           shape == QTabBar::TriangularWest || shape == QTabBar::TriangularEast;
}

void drawTabShape(const QStyleOptionTab* tab, QPainter* painter)
{
    const QRect r = tab->rect;
    const bool selected = tab->state & QStyle::State_Selected;
    // A disabled tab under the mouse keeps its resting colour, as it would not react to a click.
    const bool hover = (tab->state & QStyle::State_MouseOver) && (tab->state & QStyle::State_Enabled);
    painter->fillRect(r, selected ? color("clr_tab_selected_bg")
                                  : (hover ? color("clr_tab_hover_bg") : color("clr_tab_bg")));
    painter->setPen(color("clr_border"));
    const bool vertical = isVertical(tab->shape);
    // Vertical bars stack their tabs, so the line between neighbours runs along the lower edge; in
    // a horizontal bar it stands at the right.
    if (vertical)
        painter->drawLine(r.bottomLeft(), r.bottomRight());
    else
        painter->drawLine(r.topRight(), r.bottomRight());
    if (!selected)
        return;
    // The selected tab carries a thin accent bar on the side that faces its page.
    const int bar = 2;
    QRect mark;
    switch (tab->shape) {
    case QTabBar::RoundedSouth:
    case QTabBar::TriangularSouth:
        mark = QRect(r.left(), r.top(), r.width(), bar);
        break;
    case QTabBar::RoundedWest:
    case QTabBar::TriangularWest:
        // QRect::right() is the last column inside the rectangle, hence the + 1: for columns 0 to
        // 99 the bar starts at 98 and covers 98 and 99.
        mark = QRect(r.right() - bar + 1, r.top(), bar, r.height());
        break;
    case QTabBar::RoundedEast:
    case QTabBar::TriangularEast:
        mark = QRect(r.left(), r.top(), bar, r.height());
        break;
    // What remains are the tabs above their page, which get the bar along their lower edge.
    default:
        mark = QRect(r.left(), r.bottom() - bar + 1, r.width(), bar);
    }
    painter->fillRect(mark, color("clr_tab_indicator"));
}

// Paints the button's background by its strongest state: pressed before checked before hovered.
// Checked does not ask for enabled, so a disabled button still shows that it is on. `raised` means
// auto-raise: such a button has no outline, and at rest nothing is painted at all.
void drawButtonPanel(const QStyleOption* option, QPainter* painter, bool raised)
{
    const QStyle::State s = option->state;
    const bool enabled = s & QStyle::State_Enabled;
    // Stays invalid when no state below applies, which is how the auto-raise button at rest is
    // told apart further down.
    QColor fill;
    if (enabled && (s & QStyle::State_Sunken))
        fill = color("clr_button_pressed_bg");
    else if (s & QStyle::State_On)
        fill = color("clr_button_checked_bg");
    else if (enabled && (s & QStyle::State_MouseOver))
        fill = color("clr_button_hover_bg");
    else if (!raised)
        fill = color("clr_button_bg");
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Half a pixel inwards puts the one-pixel outline on pixel centres; on the edges themselves
    // antialiasing would smear it over two rows.
    const QRectF r = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
    if (fill.isValid()) {
        painter->setPen(raised ? Qt::NoPen : QPen(color("clr_border")));
        painter->setBrush(fill);
        painter->drawRoundedRect(r, 2, 2);
    } else if (!raised) {
        painter->setPen(color("clr_border"));
        painter->drawRoundedRect(r, 2, 2);
    }
    painter->restore();
}

// Input fields stand apart from the panel they sit on: their own fill and an outline that keeps
// the contrast of a control, which the base style's outline (a shade of the window) does not on
// a dark theme.
void drawInputFrame(const QRect& rect, QPainter* painter)
{
    painter->save();
    painter->setPen(color("clr_input_border"));
    painter->setBrush(Qt::NoBrush);
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so the size is
    // cut by one to keep the right and lower lines inside.
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

} // namespace

// The proxy style takes ownership of the base style made here.
CStyle::CStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QPalette CStyle::themePalette()
{
    QPalette p;
    // Setting a role without a group sets it for the active, inactive and disabled groups at once.
    auto set = [&p](QPalette::ColorRole role, const char* key) { p.setColor(role, color(key)); };
    set(QPalette::Window, "clr_window_bg");
    set(QPalette::WindowText, "clr_text_default");
    set(QPalette::Base, "clr_panel_bg");
    set(QPalette::AlternateBase, "clr_panel_alt_bg");
    set(QPalette::ToolTipBase, "clr_tooltip_bg");
    set(QPalette::ToolTipText, "clr_tooltip_text");
    set(QPalette::PlaceholderText, "clr_table_empty_text");
    set(QPalette::Text, "clr_text_default");
    set(QPalette::Button, "clr_button_bg");
    set(QPalette::ButtonText, "clr_text_default");
    set(QPalette::BrightText, "clr_global_rise");
    set(QPalette::Light, "clr_panel_bg");
    set(QPalette::Midlight, "clr_panel_alt_bg");
    set(QPalette::Mid, "clr_border");
    set(QPalette::Dark, "clr_border_strong");
    set(QPalette::Shadow, "clr_border_strong");
    set(QPalette::Highlight, "clr_table_selection_bg");
    set(QPalette::HighlightedText, "clr_table_selection_text");
    set(QPalette::Link, "clr_link");
    set(QPalette::LinkVisited, "clr_link");
    // Has to come after the general roles above, which would otherwise overwrite the disabled
    // group with the normal text colour.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, color("clr_text_disabled"));
    p.setColor(QPalette::Inactive, QPalette::Highlight, color("clr_table_selection_bg"));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, color("clr_table_selection_text"));
    return p;
}

int CStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_SplitterWidth:
        return size("siz_splitter_width");
    case PM_DefaultFrameWidth:
        return 1;
    case PM_SmallIconSize:
    case PM_ToolBarIconSize:
    case PM_ButtonIconSize:
    case PM_TabBarIconSize:
        return size("siz_button_icon");
    case PM_HeaderDefaultSectionSizeVertical:
        // The row height follows the font: text height plus 4 when that exceeds the theme's
        // figure.
        return atLeastText("siz_table_row_height", option, 4);
    case PM_TabBarBaseOverlap:
    // No overlap and no shift, so a selected tab keeps the place and size of its neighbours and is
    // marked by its painting alone.
    case PM_TabBarTabShiftHorizontal:
    case PM_TabBarTabShiftVertical:
        return 0;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QSize CStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                               const QWidget* widget) const
{
    // The base style measures the contents first; the cases below then raise or replace what the
    // theme has a say in.
    QSize s = QProxyStyle::sizeFromContents(type, option, contents, widget);
    switch (type) {
    case CT_TabBarTab: {
        const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
        const int thickness = atLeastText("siz_tab_height", option, 8);
        // For vertical tabs the roles of the sides swap: the thickness becomes the width, and the
        // minimum tab length applies to the height.
        if (tab && isVertical(tab->shape))
            return QSize(thickness, qMax(s.height(), size("siz_tab_min_width")));
        return QSize(qMax(s.width(), size("siz_tab_min_width")), thickness);
    }
    case CT_HeaderSection:
        // The height is replaced outright, while the width stays as the base style measured it.
        s.setHeight(atLeastText("siz_table_header_height", option, 6));
        return s;
    case CT_MenuItem: {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        // Separators keep the base style's height; the minimum would blow them up to a full menu
        // row.
        if (item && item->menuItemType != QStyleOptionMenuItem::Separator)
            s.setHeight(qMax(s.height(), atLeastText("siz_menu_item_height", option, 6)));
        return s;
    }
    default:
        return s;
    }
}

int CStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                      QStyleHintReturn* data) const
{
    switch (hint) {
    case SH_Table_GridLineColor:
        // A hint is an int, so the colour travels as its packed ARGB value. An opaque colour comes
        // out negative, but its bits are intact, and the table view reads them back as a colour.
        return static_cast<int>(color("clr_table_grid").rgba());
    case SH_DialogButtonBox_ButtonsHaveIcons:
        return 0;
    default:
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
}

void CStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const
{
    switch (element) {
    case PE_PanelButtonTool:
        drawButtonPanel(option, painter, option->state & State_AutoRaise);
        return;
    case PE_PanelButtonCommand:
        drawButtonPanel(option, painter, false);
        return;
    case PE_PanelLineEdit: {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        painter->fillRect(option->rect, color("clr_input_bg"));
        // A line edit without a frame reports a width of zero and gets the fill alone. The editor
        // inside a spin box is such a one; its outline comes from drawComplexControl, around the
        // whole box.
        if (frame && frame->lineWidth > 0)
            drawInputFrame(option->rect, painter);
        return;
    }
    case PE_FrameFocusRect:
        return; // the dense look marks focus by selection, not by dotted frames
    case PE_IndicatorCheckBox:
    case PE_IndicatorItemViewItemCheck:
        // The base style goes first because it paints both box and tick; the border below is then
        // laid over its outline.
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        // The base style outlines the box a shade darker than the window: on a dark theme that is no
        // outline at all, so the box gets a border of its own.
        if (option->palette.window().color().lightness() < 96) {
            painter->save();
            painter->setPen(color("clr_check_box_border"));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
            painter->restore();
        }
        return;
    case PE_FrameTabBarBase: {
        const auto* base = qstyleoption_cast<const QStyleOptionTabBarBase*>(option);
        painter->setPen(color("clr_border"));
        const QRect r = option->rect;
        if (base && isVertical(base->shape))
            painter->drawLine(r.topRight(), r.bottomRight());
        else
            painter->drawLine(r.bottomLeft(), r.bottomRight());
        return;
    }
    case PE_FrameTabWidget:
        painter->setPen(color("clr_border"));
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        return;
    case PE_PanelTipLabel:
        painter->fillRect(option->rect, color("clr_tooltip_bg"));
        painter->setPen(color("clr_border_strong"));
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        return;
    case PE_FrameMenu:
    case PE_PanelMenu:
        painter->fillRect(option->rect, color("clr_menu_bg"));
        painter->setPen(color("clr_border_strong"));
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void CStyle::setTabHeaderImage(QTabBar* bar, const QString& normal, const QString& hover,
                               const QString& selected, const QString& selectedHover)
{
    // drawControl picks from this list by position, so the order must stay: unselected, unselected
    // under the mouse, selected, selected under the mouse. The update is needed because a dynamic
    // property does not repaint the bar by itself.
    bar->setProperty(tabHeaderImageProperty(), QStringList{normal, hover, selected, selectedHover});
    bar->update();
}

void CStyle::setTabTextInfo(QTabBar* bar, int index, const QString& color, const QString& font,
                            const QString& selectedColor, const QString& selectedFont)
{
    // This occupies the tab's data slot, so a bar that uses tabData for something else would lose
    // it here. Being tab data, the texts move along when tabs are reordered.
    bar->setTabData(index, QStringList{color, font, selectedColor, selectedFont});
}

void CStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                         const QWidget* widget) const
{
    switch (element) {
    case CE_TabBarTabShape:
        if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option)) {
            const QStringList images =
                widget ? widget->property(tabHeaderImageProperty()).toStringList() : QStringList();
            // A missing widget or an unset property yields an empty list, and the tab is then
            // painted from theme colours.
            if (images.size() == 4) {
                const bool selected = tab->state & State_Selected;
                const bool hover = (tab->state & State_MouseOver) && (tab->state & State_Enabled);
                // Selected adds two and hover adds one: a selected tab under the mouse takes image
                // 3, an unselected one image 1.
                const QString& key = images[(selected ? 2 : 0) + (hover ? 1 : 0)];
                painter->drawPixmap(tab->rect, CUiResource::instance()->getPixmap(key, tab->rect.size()));
            } else {
                drawTabShape(tab, painter);
            }
            return;
        }
        break;
    case CE_TabBarTabLabel:
        if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option)) {
            QStyleOptionTab copy(*tab);
            const bool selected = tab->state & State_Selected;
            // A tab with text information of its own (colour and font keys, unselected then selected).
            const auto* bar = qobject_cast<const QTabBar*>(widget);
            QStringList info;
            // The tab is recognised by its rectangle, and the search stops at the first one that
            // has data. If no rectangle matches, the list stays empty and the theme's colour and
            // the current font are used.
            if (bar)
                for (int i = 0; i < bar->count() && info.isEmpty(); ++i)
                    if (bar->tabRect(i) == tab->rect)
                        info = bar->tabData(i).toStringList();
            QColor text = selected ? color("clr_tab_text_selected") : color("clr_tab_text");
            painter->save();
            if (info.size() == 4) {
                // Colour keys sit at 0 and 2, font keys at 1 and 3; a selected tab therefore reads
                // 2 and 3.
                text = CUiResource::instance()->getColor(info[selected ? 2 : 0]);
                painter->setFont(CUiResource::instance()->getFont(info[selected ? 3 : 1]));
            }
            // Both roles get the colour, so the result does not depend on which of them the base
            // style writes the label with.
            copy.palette.setColor(QPalette::WindowText, text);
            copy.palette.setColor(QPalette::ButtonText, text);
            QProxyStyle::drawControl(element, &copy, painter, widget);
            painter->restore();
            return;
        }
        break;
    case CE_Splitter: {
        // Qt passes the splitter itself; a handle painted by other means passes the handle.
        const QWidget* splitter =
            qobject_cast<const QSplitterHandle*>(widget) ? widget->parentWidget() : widget;
        // A colour set on the splitter itself goes before the theme's; an unset property comes
        // back invalid.
        const QVariant own = splitter ? splitter->property(splitterColorProperty()) : QVariant();
        painter->fillRect(option->rect, own.isValid() ? own.value<QColor>() : color("clr_splitter"));
        return;
    }
    case CE_HeaderSection: {
        const QRect r = option->rect;
        painter->fillRect(r, color("clr_table_header_bg"));
        painter->setPen(color("clr_table_grid"));
        painter->drawLine(r.topRight(), r.bottomRight());
        painter->setPen(color("clr_border"));
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        return;
    }
    case CE_HeaderLabel:
        if (const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option)) {
            QStyleOptionHeader copy(*header);
            // The label's layout, sort arrow included, is left to the base style; just the text
            // colour is changed, in a copy because the option is const.
            copy.palette.setColor(QPalette::ButtonText, color("clr_table_header_text"));
            QProxyStyle::drawControl(element, &copy, painter, widget);
            return;
        }
        break;
    case CE_HeaderEmptyArea: {
        // The strip past the last column reads as part of the header: its colour and its edge line.
        const QRect r = option->rect;
        painter->fillRect(r, color("clr_table_header_bg"));
        painter->setPen(color("clr_border"));
        // A vertical header meets its table on the right, so its edge line stands there instead of
        // below.
        if (option->state & State_Horizontal)
            painter->drawLine(r.bottomLeft(), r.bottomRight());
        else
            painter->drawLine(r.topRight(), r.bottomRight());
        return;
    }
    default:
        break;
    }
    // Also reached from the tab and header cases above when the option is not of the type they
    // expect.
    QProxyStyle::drawControl(element, option, painter, widget);
}

// A flat bar: the handle is the one dark mark on a light groove, so that where the view stands
// reads at a glance (Fusion's handle, lighter than its groove, reads as the empty part).
void CStyle::drawScrollBar(const QStyleOptionSlider* bar, QPainter* painter, const QWidget* widget) const
{
    // The base style paints the entire bar, and the groove is then filled over its handle, so the
    // order matters. Anything outside the groove keeps the base style's look.
    QProxyStyle::drawComplexControl(CC_ScrollBar, bar, painter, widget);
    const QRect groove = subControlRect(CC_ScrollBar, bar, SC_ScrollBarGroove, widget);
    painter->fillRect(groove, color("clr_window_bg"));
    const QRect handle = subControlRect(CC_ScrollBar, bar, SC_ScrollBarSlider, widget);
    // With nothing to scroll, or when disabled, the bar stays an empty groove.
    if (handle.isEmpty() || !(bar->state & State_Enabled) || bar->minimum == bar->maximum)
        return;
    QColor fill = color("clr_border_strong");
    if (bar->activeSubControls & SC_ScrollBarSlider && bar->state & (State_MouseOver | State_Sunken)) {
        // Toward the text: darker on a light theme, lighter on a dark one.
        const QColor text = color("clr_text_default");
        // Three parts of the resting colour to one part text: a channel of 100 with text at 220
        // becomes (300 + 220) / 4 = 130.
        fill = QColor((fill.red() * 3 + text.red()) / 4, (fill.green() * 3 + text.green()) / 4,
                      (fill.blue() * 3 + text.blue()) / 4);
    }
    // The margin is a sixth of the bar's thickness and at least one pixel: a handle 12 thick is
    // inset by 2 and shows 8.
    const int inset = qMax(1, (bar->orientation == Qt::Horizontal ? handle.height() : handle.width()) / 6);
    painter->fillRect(handle.adjusted(inset, inset, -inset, -inset), fill);
}

void CStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                const QWidget* widget) const
{
    if (control == CC_ScrollBar)
        if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
            drawScrollBar(bar, painter, widget);
            return;
        }
    const auto* spin =
        control == CC_SpinBox ? qstyleoption_cast<const QStyleOptionSpinBox*>(option) : nullptr;
    if (!spin) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    QStyleOptionSpinBox copy(*spin);
    // The base style fills the field with the Base role, so changing it in the copy gives a spin
    // box the same fill as a line edit.
    copy.palette.setColor(QPalette::Base, color("clr_input_bg"));
    QProxyStyle::drawComplexControl(control, &copy, painter, widget);
    // Drawn last to cover the base style's outline, and left out for a spin box set to have no
    // frame.
    if (spin->frame)
        drawInputFrame(spin->rect, painter);
}

void CStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    // With this attribute Qt repaints a widget when the mouse enters or leaves it. Without it, the
    // hover colours of buttons and tabs could appear, or linger, until something else caused a
    // repaint.
    if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QTabBar*>(widget) ||
        qobject_cast<QSplitterHandle*>(widget) || qobject_cast<QHeaderView*>(widget))
        widget->setAttribute(Qt::WA_Hover);
}

} // namespace GK
