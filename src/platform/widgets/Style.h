#pragma once
// The application's look without a style sheet: a proxy over Fusion that
// draws flat, dense widgets in the theme's colours, and the palette built
// from the same colours.

#include "platform/utils/Export.h"

#include <QPalette>
#include <QProxyStyle>

class QStyleOptionSlider;
class QTabBar;

namespace GK {

class CASEMENT_PLATFORM_EXPORT CStyle : public QProxyStyle
{
    Q_OBJECT
public:
    CStyle();

    // The palette of the current theme of CUiResource.
    static QPalette themePalette();
    // Name of the widget property that overrides the splitter colour of a QSplitter.
    static const char* splitterColorProperty() { return "casementSplitterColor"; }
    // Gives a tab bar's tabs the theme images of their header, for the states normal, hover,
    // selected and selected under the pointer, in place of the flat colours.
    static void setTabHeaderImage(QTabBar* bar, const QString& normal, const QString& hover,
                                  const QString& selected, const QString& selectedHover);
    // Gives one tab its text colour and font keys, unselected and selected.
    static void setTabTextInfo(QTabBar* bar, int index, const QString& color, const QString& font,
                               const QString& selectedColor, const QString& selectedFont);
    static const char* tabHeaderImageProperty() { return "casementTabHeaderImage"; }

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* data = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    void polish(QWidget* widget) override;
    using QProxyStyle::polish;

private:
    void drawScrollBar(const QStyleOptionSlider* bar, QPainter* painter, const QWidget* widget) const;
};

} // namespace GK
