/*
 * Shows the terminal's state as a row of labels. Each setter stores its value and rewrites its own
 * label, so getters and display stay in step. The constructor runs the setters once for the
 * starting texts, then connects the message service and the proxy client, whose signals feed the
 * same setters afterwards.
 */
#include "mainwindow/CStatusBar.h"

#include "platform/services/Environment.h"
#include "platform/services/ProxyClient.h"
#include "platform/services/UserConfig.h"
#include "platform/utils/Log.h"

#include <QHBoxLayout>
#include <QLabel>

namespace TC {

CStatusBar::CStatusBar(QWidget* parent)
    : GK::CBaseWidget(parent), m_sample(new QLabel(this)), m_message(new QLabel(this)),
      m_orders(new QLabel(this)), m_net(new QLabel(this)), m_proxy(new QLabel(this)),
      m_expiry(new QLabel(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 0, 8, 0);
    layout->setSpacing(16);
    // The message service's texts come from servers.
    m_message->setTextFormat(Qt::PlainText);
    // The message alone has a stretch factor, so it takes the spare width and the other labels
    // keep to the right.
    layout->addWidget(m_message, 1);
    layout->addWidget(m_expiry);
    layout->addWidget(m_orders);
    layout->addWidget(m_net);
    layout->addWidget(m_proxy);
    layout->addWidget(m_sample);
    if (getUserConfig()->isSample())
        m_sample->setText(QStringLiteral("样例数据"));
    m_sample->setToolTip(QStringLiteral("本终端展示的账户与记录均为样例，不连接交易后台"));
    m_expiry->hide();
    setRunningOrders(0);
    setNetStatus(0);
    // The signal only reports later changes, so the status already reached has to be read here.
    setProxyStatus(CProxyClient::getProxyLoginStatus());
    connect(getMsgService(), &CMsgService::sigShowMsg, this, [this](QString text) { showMessage(text); });
    // Raised on the proxy's thread: the automatic connection brings it here.
    connect(getProxyClient(), &CProxyClient::sig_loginStatus, this,
            [this](EProxyConnectionStatus status, QString) { setProxyStatus(status); });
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

QString CStatusBar::message() const
{
    return m_message->text();
}

// The argument is a count of servers, not a flag: 3 shows three servers, while 0 or less shows the
// unconnected text.
void CStatusBar::setNetStatus(int connected)
{
    m_connected = connected;
    m_net->setText(connected > 0 ? QStringLiteral("行情: %1个服务器").arg(connected)
                                 : QStringLiteral("行情: 未连接"));
}

void CStatusBar::setProxyStatus(EProxyConnectionStatus status)
{
    m_proxyStatus = status;
    // Starts as the disconnected text, which also covers a status without a case of its own.
    const char* text = "服务: 未连接";
    switch (status) {
    case PROXY_STATUS_CONNECTING:
        text = "服务: 正在连接";
        break;
    case PROXY_STATUS_LOGIN_SUCCESS:
        // The login is the profile's; no trading back end stands behind it, as every
        // dialog that would need one says.
        text = "服务: 未连接交易后台";
        break;
    case PROXY_STATUS_LOGIN_FAILED:
        text = "服务: 登录失败";
        break;
    case PROXY_STATUS_RECONNECT_FAILED:
        text = "服务: 重连失败";
        break;
    case PROXY_STATUS_DISCONNECTED:
        break;
    }
    m_proxy->setText(QString::fromUtf8(text));
    // The tooltip is set on each call, so an explanation left from a successful login is cleared
    // once the status changes.
    m_proxy->setToolTip(isProxyLoginSuccess(status)
                            ? QStringLiteral("已登录。本终端未连接交易后台，委托、撤单与指令只记入日志。")
                            : QString());
}

QString CStatusBar::proxyText() const
{
    return m_proxy->text();
}

void CStatusBar::setExpired(bool expired)
{
    // The text is the same either way; only the label's visibility tells the two states apart.
    m_expired = expired;
    m_expiry->setText(QStringLiteral("有到期提醒"));
    m_expiry->setVisible(expired);
}

void CStatusBar::showClientFeedBack()
{
    TLOG_INFO("client feedback: no feedback service to send to.");
}

} // namespace TC
