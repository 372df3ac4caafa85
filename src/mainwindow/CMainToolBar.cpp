#include "mainwindow/CMainToolBar.h"

#include "platform/services/Environment.h"
#include "platform/widgets/UiResource.h"

#include <QHBoxLayout>
#include <QLabel>

namespace TC {

CMainToolBar::CMainToolBar(int height, int toolBarType, QWidget* parent)
    : GK::CBaseWidget(parent), m_toolBarType(toolBarType), m_title(new QLabel(this))
{
    setFixedHeight(height);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 0, 8, 0);
    m_title->setText(getConfig()->productTitle());
    m_title->setFont(GK::CUiResource::instance()->getFont("fnt_default_normal_fix"));
    layout->addWidget(m_title);
    layout->addStretch(1);
    // Clicks on empty parts of the bar move the window.
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

void CMainToolBar::setTradeType(ttservice::EVroTraderType type)
{
    m_tradeType = type;
    const QString name = ttservice::displayName(type);
    m_title->setText(name.isEmpty() ? getConfig()->productTitle()
                                    : getConfig()->productTitle() + QStringLiteral(" · ") + name);
}

} // namespace TC
