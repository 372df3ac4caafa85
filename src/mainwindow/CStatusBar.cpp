#include "mainwindow/CStatusBar.h"

#include "platform/services/UserConfig.h"

#include <QHBoxLayout>
#include <QLabel>

namespace TC {

CStatusBar::CStatusBar(QWidget* parent)
    : GK::CBaseWidget(parent), m_sample(new QLabel(this)), m_message(new QLabel(this)),
      m_orders(new QLabel(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 0, 8, 0);
    layout->addWidget(m_message, 1);
    layout->addWidget(m_orders);
    layout->addWidget(m_sample);
    if (getUserConfig()->isSample())
        m_sample->setText(QStringLiteral("样例数据"));
    m_sample->setToolTip(QStringLiteral("本终端展示的账户与记录均为样例，不连接交易后台"));
    setRunningOrders(0);
}

void CStatusBar::setRunningOrders(int count)
{
    m_runningOrders = count;
    m_orders->setText(QStringLiteral("未完成委托: %1").arg(count));
}

void CStatusBar::showMessage(const QString& text)
{
    m_message->setText(text);
}

} // namespace TC
