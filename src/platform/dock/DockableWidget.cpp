#include "platform/dock/DockableWidget.h"

#include "platform/dock/Dock.h"

namespace GK {

IDockableWidget::IDockableWidget(const QString& key, int widgetId, QWidget* parent)
    : CBaseWidget(parent), m_key(key), m_qsId(key), m_widgetId(widgetId)
{
    // A click anywhere in a panel makes it the active copy of its key.
    setFocusPolicy(Qt::ClickFocus);
    CDockWindowManager::instance()->notePanel(this);
}

IDockableWidget::~IDockableWidget()
{
    if (utils::CSingletonT<CDockWindowManager>::exists())
        CDockWindowManager::instance()->forgetPanel(this);
}

} // namespace GK
