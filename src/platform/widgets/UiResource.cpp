// Theme resources: the base file names every key with the look of "new";
// a theme file overrides only what differs. A colour may name another
// colour ("@clr_accent"), so a theme changes a handful of core colours and
// the rest follows.
#include "platform/widgets/UiResource.h"

#include "platform/utils/Log.h"
#include "platform/widgets/DialogFrame.h"
#include "platform/widgets/Style.h"
#include "platform/widgets/Translations.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QSvgRenderer>
#include <QWidget>

#include <cmath>
#include <memory>

namespace GK {

namespace {

const char* const kSections[] = {"colors", "fonts", "sizes", "images"};
const char kDefaultTint[] = "clr_icon";
const char kHoverTint[] = "clr_icon_hover";
const char kDisabledTint[] = "clr_icon_disabled";
// The icon that is one rectangle of its tint, stretched over whatever it is drawn in.
const char kSolidIcon[] = "solid";
const int kMissingSize = 16;

QJsonObject readJson(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("theme file %s cannot be read", qPrintable(path));
        return {};
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (!doc.isObject())
        qWarning("theme file %s: %s", qPrintable(path), qPrintable(error.errorString()));
    return doc.object();
}

QString iconPath(const QString& icon)
{
    return QStringLiteral(":/icons/%1.svg").arg(icon);
}

// An SVG drawn in `currentColor`, rendered in the tint of each icon mode, at
// whatever pixel size is asked for: sharp at every device pixel ratio.
class CTintedIconEngine : public QIconEngine
{
public:
    CTintedIconEngine(QByteArray svg, QColor normal, QColor active, QColor disabled)
        : m_svg(std::move(svg)), m_normal(normal), m_active(active), m_disabled(disabled)
    {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        render(painter, rect, mode);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const QString key = QStringLiteral("%1x%2/%3").arg(size.width()).arg(size.height()).arg(mode);
        auto it = m_cache.constFind(key);
        if (it != m_cache.constEnd())
            return *it;
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        render(&painter, QRect(QPoint(0, 0), size), mode);
        painter.end();
        m_cache.insert(key, pixmap);
        return pixmap;
    }

    QIconEngine* clone() const override
    {
        return new CTintedIconEngine(m_svg, m_normal, m_active, m_disabled);
    }
    QString key() const override { return QStringLiteral("casement-tinted-svg"); }

    // Whether the file is a drawing at all; parses the normal tint, which the first paint then uses.
    bool isValid() const { return renderer(QIcon::Normal).isValid(); }

private:
    QColor tint(QIcon::Mode mode) const
    {
        if (mode == QIcon::Disabled)
            return m_disabled;
        return mode == QIcon::Active ? m_active : m_normal;
    }

    // The drawing of one tint, parsed at its first use: a paint or a new pixmap size then only renders.
    // Modes in the normal tint share its drawing.
    QSvgRenderer& renderer(QIcon::Mode mode) const
    {
        const int index = tint(mode) == m_normal ? 0 : mode == QIcon::Disabled ? 2 : 1;
        std::unique_ptr<QSvgRenderer>& slot = m_renderers[index];
        if (!slot) {
            QByteArray svg = m_svg;
            svg.replace("currentColor", tint(mode).name(QColor::HexRgb).toLatin1());
            slot = std::make_unique<QSvgRenderer>(svg);
        }
        return *slot;
    }

    void render(QPainter* painter, const QRect& rect, QIcon::Mode mode) const
    {
        const QColor colour = tint(mode);
        QRectF target = rect;
        // Icons keep their square; fills (backgrounds, separators) stretch.
        if (!m_stretches) {
            const qreal side = qMin(rect.width(), rect.height());
            target = QRectF(rect.x() + (rect.width() - side) / 2.0, rect.y() + (rect.height() - side) / 2.0,
                            side, side);
        }
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setOpacity(painter->opacity() * colour.alphaF());
        renderer(mode).render(painter, target);
        painter->restore();
    }

    QByteArray m_svg;
    bool m_stretches = m_svg.contains("preserveAspectRatio=\"none\"");
    QColor m_normal, m_active, m_disabled;
    QHash<QString, QPixmap> m_cache;
    mutable std::unique_ptr<QSvgRenderer> m_renderers[3];
};

// Sizes and fonts follow the primary screen's logical resolution; 1 before there is a screen.
double screenScale()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? qMax(1.0, screen->logicalDotsPerInchY() / 96.0) : 1.0;
}

QColor parseColor(const QHash<QString, QString>& raw, const QString& key, int depth = 0)
{
    const QString value = raw.value(key);
    if (value.startsWith('@')) {
        const QString target = value.mid(1);
        if (depth > 8 || !raw.contains(target)) {
            qWarning("theme colour %s refers to unknown colour %s", qPrintable(key), qPrintable(target));
            return CUiResource::missingColor();
        }
        return parseColor(raw, target, depth + 1);
    }
    QColor colour(value);
    if (!colour.isValid()) {
        qWarning("theme colour %s has no valid value: %s", qPrintable(key), qPrintable(value));
        return CUiResource::missingColor();
    }
    return colour;
}

} // namespace

CUiResource* CUiResource::instance()
{
    static CUiResource* resource = new CUiResource();
    return resource;
}

CUiResource::CUiResource()
{
    load(themeNames().first());
}

QStringList CUiResource::themeNames()
{
    return {"new", "skyblue", "dark"};
}

bool CUiResource::setTheme(const QString& name)
{
    if (!themeNames().contains(name)) {
        TLOG_ERROR("unknown theme %1%", name);
        return false;
    }
    // What the constructor loaded serves unless the theme or the screen's scale differs.
    if (name != m_theme || screenScale() != m_scale)
        load(name);
    apply();
    TLOG_INFO("theme %1% applied", name);
    Q_EMIT sigThemeChanged(name);
    return true;
}

bool CUiResource::load(const QString& name)
{
    const QJsonObject base = readJson(QStringLiteral(":/themes/base.json"));
    const QJsonObject theme = readJson(QStringLiteral(":/themes/%1.json").arg(name));
    if (base.isEmpty())
        return false;

    // Merge: a theme may only override what the base names, so a misspelt key is caught here.
    QJsonObject merged[4];
    for (int i = 0; i < 4; ++i) {
        merged[i] = base.value(kSections[i]).toObject();
        const QJsonObject overrides = theme.value(kSections[i]).toObject();
        for (auto it = overrides.begin(); it != overrides.end(); ++it) {
            if (!merged[i].contains(it.key()))
                qWarning("theme %s overrides %s, which the base does not name", qPrintable(name),
                         qPrintable(it.key()));
            merged[i].insert(it.key(), it.value());
        }
    }
    for (const QString& key : theme.keys())
        if (!base.contains(key))
            qWarning("theme %s has an unknown section %s", qPrintable(name), qPrintable(key));

    const QString family = theme.value("fontFamily").toString(base.value("fontFamily").toString());
    m_scale = screenScale();

    QHash<QString, QString> rawColors;
    for (auto it = merged[0].begin(); it != merged[0].end(); ++it)
        rawColors.insert(it.key(), it.value().toString());
    m_colors.clear();
    for (auto it = rawColors.cbegin(); it != rawColors.cend(); ++it)
        m_colors.insert(it.key(), parseColor(rawColors, it.key()));

    m_fonts.clear();
    for (auto it = merged[1].begin(); it != merged[1].end(); ++it) {
        const QJsonObject definition = it.value().toObject();
        QFont font(definition.value("family").toString(family));
        font.setPixelSize(qRound(definition.value("size").toDouble(12) * m_scale));
        font.setBold(definition.value("bold").toBool(false));
        font.setStyleStrategy(QFont::PreferAntialias);
        m_fonts.insert(it.key(), font);
    }

    m_sizes.clear();
    for (auto it = merged[2].begin(); it != merged[2].end(); ++it)
        m_sizes.insert(it.key(), qRound(it.value().toDouble() * m_scale));

    m_images.clear();
    for (auto it = merged[3].begin(); it != merged[3].end(); ++it) {
        const QString definition = it.value().toString();
        const QString icon = definition.section(':', 0, 0);
        const QString tint = definition.section(':', 1);
        if (!tint.isEmpty() && !m_colors.contains(tint))
            qWarning("theme image %s is tinted by unknown colour %s", qPrintable(it.key()), qPrintable(tint));
        m_images.insert(it.key(), definition);
    }

    m_iconCache.clear();
    m_theme = name;
    return true;
}

// Hands the theme to the application: the proxy style once, then the palette
// and font; widgets that paint with theme colours repaint.
void CUiResource::apply()
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app)
        return;
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    if (!qobject_cast<CStyle*>(QApplication::style()))
        QApplication::setStyle(new CStyle());
    QApplication::setPalette(CStyle::themePalette());
    QApplication::setFont(getFont("fnt_default"));
    if (!m_applied) {
        // The look and the language of Qt's own texts come together, whatever host starts the terminal.
        installQtTranslations(app);
        CDialogFrame::install();
    }
    m_applied = true;
    for (QWidget* widget : QApplication::allWidgets())
        widget->update();
}

QColor CUiResource::getColor(const QString& key) const
{
    auto it = m_colors.constFind(key);
    if (it != m_colors.constEnd())
        return *it;
    qWarning("unknown theme colour %s", qPrintable(key));
    return missingColor();
}

QFont CUiResource::getFont(const QString& key) const
{
    auto it = m_fonts.constFind(key);
    if (it != m_fonts.constEnd())
        return *it;
    qWarning("unknown theme font %s", qPrintable(key));
    QFont font = m_fonts.value("fnt_default", QApplication::font());
    font.setItalic(true);
    return font;
}

int CUiResource::getSize(const QString& key) const
{
    auto it = m_sizes.constFind(key);
    if (it != m_sizes.constEnd())
        return *it;
    qWarning("unknown theme size %s", qPrintable(key));
    return qRound(kMissingSize * m_scale);
}

void CUiResource::setSize(const QString& key, int pixels)
{
    if (!m_sizes.contains(key))
        qWarning("unknown theme size %s", qPrintable(key));
    m_sizes.insert(key, pixels);
}

QIcon CUiResource::getIcon(const QString& key) const
{
    auto cached = m_iconCache.constFind(key);
    if (cached != m_iconCache.constEnd())
        return *cached;
    auto it = m_images.constFind(key);
    if (it == m_images.constEnd()) {
        qWarning("unknown theme image %s", qPrintable(key));
        return makeIcon(QStringLiteral("missing:clr_global_red"));
    }
    QIcon icon = makeIcon(*it);
    if (icon.isNull())
        qWarning("theme image %s names a missing or broken icon %s", qPrintable(key),
                 qPrintable(it->section(':', 0, 0)));
    m_iconCache.insert(key, icon);
    return icon;
}

QIcon CUiResource::makeIcon(const QString& definition) const
{
    const QString icon = definition.section(':', 0, 0);
    const QString tintKey = definition.section(':', 1);
    QFile file(iconPath(icon));
    // The file is checked when its icon is first made, not for every key at each theme load.
    const QByteArray svg = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // Icons in the default tint light up on hover; icons with a tint of their own keep it.
    const QColor normal = m_colors.value(tintKey.isEmpty() ? kDefaultTint : tintKey, missingColor());
    const QColor active = tintKey.isEmpty() ? m_colors.value(kHoverTint, normal) : normal;
    QColor disabled = m_colors.value(kDisabledTint, normal);
    auto engine = std::make_unique<CTintedIconEngine>(svg, normal, active, disabled);
    if (!engine->isValid())
        return QIcon();
    return QIcon(engine.release());
}

QPixmap CUiResource::getPixmap(const QString& key, const QSize& size) const
{
    return getIcon(key).pixmap(size);
}

QColor CUiResource::solidImageColor(const QString& key) const
{
    const QString definition = m_images.value(key);
    if (definition.section(':', 0, 0) != QLatin1String(kSolidIcon))
        return QColor();
    const QString tintKey = definition.section(':', 1);
    return m_colors.value(tintKey.isEmpty() ? kDefaultTint : tintKey, missingColor());
}

bool CUiResource::hasKey(const QString& key) const
{
    return m_colors.contains(key) || m_fonts.contains(key) || m_sizes.contains(key) || m_images.contains(key);
}

QStringList CUiResource::keys() const
{
    QStringList all = m_colors.keys() + m_fonts.keys() + m_sizes.keys() + m_images.keys();
    all.sort();
    return all;
}

QRect centerRect(const QRect& reference, int width, int height)
{
    return QRect(reference.center().x() - width / 2, reference.center().y() - height / 2, width, height);
}

} // namespace GK
