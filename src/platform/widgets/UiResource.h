#pragma once
// Theme resources by key: colours, fonts, sizes and icons, read from a base
// file plus one small file per theme ("new", "skyblue", "dark"). An unknown
// key gives a Qt warning and a visible fallback. Icons are single-colour SVGs
// tinted by the theme.

#include "platform/utils/Export.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QIcon>
#include <QObject>
#include <QPixmap>
#include <QStringList>

namespace GK {

class CASEMENT_PLATFORM_EXPORT CUiResource : public QObject
{
    Q_OBJECT
public:
    static CUiResource* instance();

    static QStringList themeNames(); // "new", "skyblue", "dark"
    QString theme() const { return m_theme; }
    // Loads and applies a theme (palette and style of the application); false for an unknown name.
    bool setTheme(const QString& name);

    QColor getColor(const QString& key) const;
    QFont getFont(const QString& key) const;
    int getSize(const QString& key) const;
    // Changes one size of the current theme until the next theme load: a variant of a theme,
    // such as a test needs when two sizes of the base happen to be equal.
    void setSize(const QString& key, int pixels);
    // An icon key names an SVG in the icon folder and, optionally, its tint.
    QIcon getIcon(const QString& key) const;
    QPixmap getPixmap(const QString& key, const QSize& size) const;
    // The colour of an image that is a plain fill (the "solid" icon in a tint); invalid for any
    // other image. A surface that shows such an image fills with the colour: rendering the icon
    // reads its vector document again at every paint.
    QColor solidImageColor(const QString& key) const;
    bool hasKey(const QString& key) const;
    // Every colour, font, size and image key of the current theme.
    QStringList keys() const;
    // Logical pixels per design pixel: fonts and sizes grow together with the screen's font scale.
    double scale() const { return m_scale; }
    // What an unknown colour key answers: loud on purpose, so that it is seen.
    static QColor missingColor() { return QColor(255, 0, 255); }

Q_SIGNALS:
    void sigThemeChanged(const QString& name);

private:
    CUiResource();
    bool load(const QString& name);
    QString m_theme;
    QHash<QString, QColor> m_colors;
    QHash<QString, QFont> m_fonts;
    QHash<QString, int> m_sizes;
    QHash<QString, QString> m_images; // key -> "icon[:colour key]"
    mutable QHash<QString, QIcon> m_iconCache;
    double m_scale = 1.0;
    bool m_applied = false;
    void apply();
    QIcon makeIcon(const QString& definition) const;
};

// Centres a w x h rectangle on `reference`.
CASEMENT_PLATFORM_EXPORT QRect centerRect(const QRect& reference, int width, int height);

} // namespace GK
