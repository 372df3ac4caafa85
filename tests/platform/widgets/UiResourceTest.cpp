#include "platform/widgets/UiResource.h"
#include "platform/widgets/BaseWidget.h"
#include "platform/widgets/Style.h"
#include "support/Fixture.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionSlider>

#include <cmath>
#include <gtest/gtest.h>

using namespace casement::test;
using GK::CUiResource;

namespace {

QJsonObject baseTheme()
{
    QFile file(":/themes/base.json");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(file.readAll()).object();
}

double luminance(const QColor& c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// Share of the pixmap's pixels that are drawn at all.
double coverage(const QImage& image)
{
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            drawn += qAlpha(image.pixel(x, y)) > 0;
    return double(drawn) / (image.width() * image.height());
}

QColor dominantColor(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
                return QColor(image.pixel(x, y));
    return QColor();
}

} // namespace

// Every key the base names resolves, without a warning, in every theme, and
// each image key gives a drawn icon (a warning fails the test).
TEST(UiResource, EveryBaseKeyResolvesInEveryTheme)
{
    const QJsonObject base = baseTheme();
    auto* ui = CUiResource::instance();
    for (const QString& theme : CUiResource::themeNames()) {
        SCOPED_TRACE(theme.toStdString());
        ASSERT_TRUE(ui->setTheme(theme));
        EXPECT_EQ(ui->theme(), theme);
        for (const char* section : {"colors", "fonts", "sizes", "images"})
            for (const QString& key : base.value(section).toObject().keys())
                EXPECT_TRUE(ui->hasKey(key)) << key.toStdString();
        for (const QString& key : base.value("colors").toObject().keys())
            EXPECT_NE(ui->getColor(key), CUiResource::missingColor()) << key.toStdString();
        for (const QString& key : base.value("sizes").toObject().keys())
            EXPECT_GT(ui->getSize(key), 0) << key.toStdString();
        for (const QString& key : base.value("images").toObject().keys())
            EXPECT_GT(coverage(ui->getPixmap(key, QSize(16, 16)).toImage()), 0.0) << key.toStdString();
        EXPECT_EQ(ui->keys().size(),
                  base.value("colors").toObject().size() + base.value("fonts").toObject().size() +
                      base.value("sizes").toObject().size() + base.value("images").toObject().size());
    }
}

// The keys the shell's windows ask for by name.
TEST(UiResource, ShellKeysExist)
{
    const char* const keys[] = {
        "tc_siz_mainwindow_title_height",
        "tc_siz_mainwindow_toolbar_height",
        "siz_arrow_button_width",
        "clr_tc_main_window_icon_bg",
        "clr_tc_main_window_bottom_border",
        "clr_mainwindow_frame_border",
        "clr_graph_background",
        "clr_global_rise",
        "clr_global_equal_d",
        "clr_data_query_btn_checked",
        "clr_data_query_btn_unchecked",
        "clr_data_query_btn_text",
        "fnt_nav_dataquery_text_btn_normal",
        "fnt_default_normal_fix",
        "img_mainbar_btn_min",
        "img_mianbar_btn_max",
        "img_mainbar_btn_restore",
        "img_tab_btn_close_unchecked",
        "tc_img_btn_dock_window_left",
        "tc_img_btn_dock_window_right",
        "img_nav_tree_widget_locked",
        "img_nav_tree_widget_unlock",
        "tc_img_btn_option_quotes_break",
        "ic_clr_timewidget_close_bg",
        "time_widget_close",
        "tc_siz_operation_portfolio_min_width",
    };
    for (const char* key : keys)
        EXPECT_TRUE(CUiResource::instance()->hasKey(key)) << key;
}

TEST(UiResource, UnknownKeysWarnAndAnswerVisibly)
{
    auto* ui = CUiResource::instance();
    EXPECT_FALSE(ui->hasKey("clr_no_such_key"));

    expectWarning("unknown theme colour clr_no_such_key");
    EXPECT_EQ(ui->getColor("clr_no_such_key"), CUiResource::missingColor());
    expectWarning("unknown theme size siz_no_such_key");
    EXPECT_GT(ui->getSize("siz_no_such_key"), 0);
    expectWarning("unknown theme font fnt_no_such_key");
    EXPECT_TRUE(ui->getFont("fnt_no_such_key").italic());
    expectWarning("unknown theme image img_no_such_key");
    const QImage missing = ui->getPixmap("img_no_such_key", QSize(16, 16)).toImage();
    EXPECT_GT(coverage(missing), 0.5);
    checkExpectedWarnings();

    const QString before = ui->theme();
    EXPECT_FALSE(ui->setTheme("purple"));
    EXPECT_EQ(ui->theme(), before);
}

// Switching applies the style and palette to the application, tells listeners, and
// buttons take icons in the new tint.
TEST(UiResource, SwitchingThemeChangesApplication)
{
    auto* ui = CUiResource::instance();
    ASSERT_TRUE(ui->setTheme("new"));
    EXPECT_NE(qobject_cast<GK::CStyle*>(QApplication::style()), nullptr);
    EXPECT_EQ(QApplication::font().family(), "Noto Sans CJK SC");
    const QColor lightWindow = QApplication::palette().color(QPalette::Window);
    GK::CPushButton button(1, "img_mainbar_set");
    const QColor lightIcon = dominantColor(button.icon().pixmap(QSize(32, 32)).toImage());

    QSignalSpy spy(ui, &CUiResource::sigThemeChanged);
    ASSERT_TRUE(ui->setTheme("dark"));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), "dark");
    EXPECT_NE(QApplication::palette().color(QPalette::Window), lightWindow);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), ui->getColor("clr_window_bg"));
    EXPECT_LT(luminance(QApplication::palette().color(QPalette::Window)), 0.05);
    const QColor darkIcon = dominantColor(button.icon().pixmap(QSize(32, 32)).toImage());
    EXPECT_EQ(darkIcon, ui->getColor("clr_icon"));
    EXPECT_NE(darkIcon, lightIcon);
}

// Every colour key of every theme keeps WCAG 2.1 contrast where it is drawn: 4.5:1 for text, 3:1
// for the parts of a control that tell it apart or tell its state. A key is either such a
// foreground, listed with the surfaces it is drawn on, or a surface, separator or disabled shade,
// which needs none; a new key must be placed in one of the two. Red still means rise, green fall.
TEST(UiResource, EveryColourKeepsItsContrastInEveryTheme)
{
    constexpr double kText = 4.5, kControl = 3.0;
    const struct
    {
        const char* key;
        QStringList on;
        double minimum;
    } foregrounds[] = {
        {"clr_text_default",
         {"clr_window_bg", "clr_panel_bg", "clr_panel_alt_bg", "clr_button_bg", "clr_button_hover_bg",
          "clr_menu_bg", "clr_menu_hover_bg", "clr_input_bg", "clr_table_bg", "clr_table_alt_bg",
          "clr_title_bg"},
         kText},
        {"clr_text_secondary", {"clr_window_bg", "clr_panel_bg", "clr_panel_alt_bg"}, kText},
        {"clr_text_highlight_default", {"clr_nav_tree_selection_bg"}, kText},
        {"clr_text_default_new", {"clr_tree_background_new"}, kText},
        {"clr_link", {"clr_panel_bg"}, kText},
        {"clr_text_error", {"clr_window_bg", "clr_panel_bg"}, kText},
        {"clr_accent_text", {"clr_accent"}, kText},
        {"clr_tab_text", {"clr_tab_bg", "clr_tab_hover_bg"}, kText},
        {"clr_tab_text_selected", {"clr_tab_selected_bg"}, kText},
        {"clr_table_header_text", {"clr_table_header_bg"}, kText},
        {"clr_table_selection_text", {"clr_table_selection_bg"}, kText},
        {"clr_table_empty_text", {"clr_table_bg"}, kText},
        {"clr_tooltip_text", {"clr_tooltip_bg"}, kText},
        {"clr_main_toolbar_text_default", {"clr_title_bg"}, kText},
        {"clr_text_mian_bar", {"clr_title_bg"}, kText},
        {"clr_data_query_btn_text", {"clr_data_query_btn_checked", "clr_data_query_btn_unchecked"}, kText},
        {"clr_tree_text", {"clr_nav_tree_bg", "clr_nav_tree_hover_bg"}, kText},
        {"clr_navigation_time_time_text", {"clr_navigation_winodw_background"}, kText},
        {"clr_navigation_time_date_text", {"clr_navigation_winodw_background"}, kText},
        {"ic_clr_timewidget_text_color", {"ic_clr_timewidget_bg", "ic_clr_timewidget_close_bg"}, kText},
        {"clr_global_rise", {"clr_table_bg", "clr_table_alt_bg"}, kText},
        {"clr_global_fall", {"clr_table_bg", "clr_table_alt_bg"}, kText},
        {"clr_global_equal", {"clr_table_bg", "clr_table_alt_bg"}, kText},
        {"clr_global_red", {"clr_panel_bg"}, kText},
        {"clr_global_equal_d", {"clr_global_white"}, kText},
        {"clr_icon",
         {"clr_title_bg", "clr_tab_bg", "clr_tab_selected_bg", "clr_panel_bg", "clr_window_bg",
          "clr_button_bg"},
         kText}, // the dense look leans on icons more than on labels
        {"clr_icon_hover", {"clr_button_hover_bg", "clr_tab_hover_bg"}, kControl},
        {"clr_icon_accent", {"clr_panel_bg"}, kControl},
        {"clr_mainbar_icon", {"clr_title_bg"}, kControl},
        {"clr_accent", {"clr_panel_bg", "clr_title_bg"}, kControl},
        {"clr_tab_indicator", {"clr_tab_selected_bg", "clr_title_bg"}, kControl},
        {"clr_focus_frame", {"clr_panel_bg"}, kControl},
        {"clr_check_box_border", {"clr_panel_bg", "clr_table_bg"}, kControl},
        {"clr_input_border", {"clr_input_bg", "clr_panel_bg"}, kControl},
        {"clr_warning", {"clr_panel_bg", "clr_nav_tree_bg"}, kControl},
    };
    const QStringList needNone = {
        // surfaces
        "clr_accent_soft", "clr_window_bg", "clr_panel_bg", "clr_panel_alt_bg", "clr_title_bg",
        "clr_button_bg", "clr_button_hover_bg", "clr_button_pressed_bg", "clr_button_checked_bg",
        "clr_tab_bg", "clr_tab_hover_bg", "clr_tab_selected_bg", "clr_table_bg", "clr_table_alt_bg",
        "clr_table_header_bg", "clr_table_selection_bg", "clr_tooltip_bg", "clr_menu_bg", "clr_menu_hover_bg",
        "clr_input_bg", "clr_graph_background", "clr_data_query_btn_checked", "clr_data_query_btn_unchecked",
        "clr_nav_tree_bg", "clr_nav_tree_hover_bg", "clr_nav_tree_selection_bg", "clr_tree_background_new",
        "clr_navigation_winodw_background", "ic_clr_timewidget_bg", "ic_clr_timewidget_close_bg",
        "clr_tc_main_window_icon_bg", "clr_global_white", "clr_dock_drop_preview",
        // separators between surfaces
        "clr_border", "clr_border_strong", "clr_table_grid", "clr_splitter", "clr_window_border",
        "clr_mainwindow_frame_border", "clr_tc_main_window_bottom_border", "clr_navigation_time_split",
        "ic_clr_timewidget_line", "clr_dock_border",
        // what is disabled asks for no contrast
        "clr_text_disabled", "clr_icon_disabled"};

    QStringList placed = needNone;
    for (const auto& f : foregrounds)
        placed << f.key;
    for (const QString& key : baseTheme().value("colors").toObject().keys())
        EXPECT_TRUE(placed.contains(key)) << key.toStdString() << " is neither a foreground nor a surface";

    auto* ui = CUiResource::instance();
    for (const QString& theme : CUiResource::themeNames()) {
        ASSERT_TRUE(ui->setTheme(theme));
        for (const auto& f : foregrounds)
            for (const QString& surface : f.on)
                EXPECT_GE(contrast(ui->getColor(f.key), ui->getColor(surface)), f.minimum)
                    << theme.toStdString() << ": " << f.key << " on " << surface.toStdString();
        const QColor rise = ui->getColor("clr_global_rise"), fall = ui->getColor("clr_global_fall");
        EXPECT_TRUE(rise.red() > 2 * rise.green() && rise.red() > 2 * rise.blue()) << theme.toStdString();
        EXPECT_TRUE(fall.green() > 2 * fall.red() && fall.green() > fall.blue()) << theme.toStdString();
    }
}

// Rows, tabs and headers are high enough for their text, whatever the font scale.
TEST(UiResource, TextSizesFitTheirFonts)
{
    const struct
    {
        const char* size;
        const char* font;
    } cases[] = {
        {"siz_table_row_height", "fnt_table"},
        {"siz_table_header_height", "fnt_table_header"},
        {"siz_tab_height", "fnt_tab"},
        {"siz_menu_item_height", "fnt_default"},
        {"siz_window_title_height", "fnt_title"},
        {"tc_siz_mainwindow_title_height", "fnt_nav_dataquery_text_btn_normal"},
        {"siz_push_button", "fnt_default"},
    };
    auto* ui = CUiResource::instance();
    for (const auto& c : cases)
        EXPECT_GE(ui->getSize(c.size), QFontMetrics(ui->getFont(c.font)).height() + 2) << c.size;
}

// Icons are drawn at the asked pixel size, not scaled up from a small bitmap: a
// large render of a diagonal stroke has a solid core and only a thin soft rim.
TEST(UiResource, IconsRenderSharpAtAnyPixelSize)
{
    const QImage large = CUiResource::instance()->getIcon("img_btn_close").pixmap(QSize(64, 64)).toImage();
    ASSERT_EQ(large.size(), QSize(64, 64));
    int solid = 0, soft = 0;
    for (int y = 0; y < large.height(); ++y)
        for (int x = 0; x < large.width(); ++x) {
            const int alpha = qAlpha(large.pixel(x, y));
            solid += alpha == 255;
            soft += alpha > 0 && alpha < 255;
        }
    EXPECT_GT(solid, 100);
    EXPECT_LT(soft, solid);
}

// Each mode of an icon wears its own tint: an icon in the default tint lights up under the pointer
// and greys out when disabled; an icon with a tint of its own keeps it under the pointer.
TEST(UiResource, IconModesWearTheirTints)
{
    // The colour of the most opaque pixel of a render.
    const auto ink = [](const QIcon& icon, QIcon::Mode mode) {
        const QImage image =
            icon.pixmap(QSize(32, 32), mode).toImage().convertToFormat(QImage::Format_ARGB32);
        QRgb best = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > qAlpha(best))
                    best = image.pixel(x, y);
        return QColor(best).rgb();
    };
    auto* ui = CUiResource::instance();
    const QColor normal = ui->getColor("clr_icon");
    const QColor hover = ui->getColor("clr_icon_hover");
    const QColor disabled = ui->getColor("clr_icon_disabled");
    ASSERT_NE(normal.rgb(), hover.rgb());
    ASSERT_NE(normal.rgb(), disabled.rgb());
    const QIcon plain = ui->getIcon("img_btn_close");
    EXPECT_EQ(ink(plain, QIcon::Normal), normal.rgb());
    EXPECT_EQ(ink(plain, QIcon::Active), hover.rgb());
    EXPECT_EQ(ink(plain, QIcon::Disabled), disabled.rgb());
    const QIcon own = ui->getIcon("img_mainbar_btn_min");
    EXPECT_EQ(ink(own, QIcon::Normal), ui->getColor("clr_mainbar_icon").rgb());
    EXPECT_EQ(ink(own, QIcon::Active), ui->getColor("clr_mainbar_icon").rgb());
}

// Where a scroll bar's handle stands reads at a glance in every theme: the handle stands out
// from the empty groove beside it, at the top of the range as at the bottom.
TEST(UiResource, AScrollBarsHandleStandsOutFromItsGroove)
{
    auto* ui = CUiResource::instance();
    for (const QString& theme : CUiResource::themeNames()) {
        SCOPED_TRACE(theme.toStdString());
        ASSERT_TRUE(ui->setTheme(theme));
        QScrollBar bar(Qt::Vertical);
        bar.setRange(0, 100);
        bar.setPageStep(25);
        bar.resize(bar.sizeHint().width(), 300);
        const QPoint middle(bar.width() / 2, 0);
        for (const int value : {0, 100}) {
            bar.setValue(value);
            const QImage image = bar.grab().toImage();
            QStyleOptionSlider option;
            option.initFrom(&bar);
            option.orientation = Qt::Vertical;
            option.minimum = bar.minimum();
            option.maximum = bar.maximum();
            option.sliderPosition = option.sliderValue = value;
            option.pageStep = bar.pageStep();
            option.singleStep = bar.singleStep();
            option.subControls = QStyle::SC_All;
            const QRect handle =
                bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar);
            const QRect groove =
                bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, &bar);
            // The handle's middle, and the middle of the groove's empty part on the other side.
            const QPoint onHandle(middle.x(), handle.center().y());
            const QPoint onGroove(middle.x(), value == 0 ? (handle.bottom() + groove.bottom()) / 2
                                                         : (groove.top() + handle.top()) / 2);
            const QColor handleColour = image.pixelColor(onHandle * image.devicePixelRatio());
            const QColor grooveColour = image.pixelColor(onGroove * image.devicePixelRatio());
            // A mark as text is on the groove: nearer the text's colour, and plainly apart.
            const QColor text = ui->getColor("clr_text_default");
            const std::string seen = std::to_string(value) + ": handle " + handleColour.name().toStdString() +
                                     ", groove " + grooveColour.name().toStdString();
            EXPECT_LT(contrast(handleColour, text), contrast(grooveColour, text)) << seen;
            EXPECT_GT(contrast(handleColour, grooveColour), 1.3) << seen;
        }
    }
}
