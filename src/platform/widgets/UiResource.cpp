// Placeholder until the theme files land: every key answers a neutral value.
#include "platform/widgets/UiResource.h"

#include "platform/utils/Singleton.h"

#include <QApplication>
#include <QPalette>

namespace GK {

CUiResource* CUiResource::instance()
{
    static CUiResource* resource = new CUiResource();
    return resource;
}

CUiResource::CUiResource() : m_theme("new") {}

QStringList CUiResource::themeNames()
{
    return {"new", "skyblue", "dark"};
}
bool CUiResource::setTheme(const QString& name)
{
    return themeNames().contains(name);
}
bool CUiResource::load(const QString&)
{
    return true;
}
QColor CUiResource::getColor(const QString&) const
{
    return QApplication::palette().color(QPalette::Text);
}
QFont CUiResource::getFont(const QString&) const
{
    return QApplication::font();
}
int CUiResource::getSize(const QString&) const
{
    return 24;
}
QIcon CUiResource::getIcon(const QString&) const
{
    return QIcon();
}
QPixmap CUiResource::getPixmap(const QString&, const QSize&) const
{
    return QPixmap();
}
bool CUiResource::hasKey(const QString&) const
{
    return true;
}

QRect centerRect(const QRect& reference, int width, int height)
{
    return QRect(reference.center().x() - width / 2, reference.center().y() - height / 2, width, height);
}

} // namespace GK
