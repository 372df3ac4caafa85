#pragma once
// The status bar of the main window: the latest message, the running orders,
// the connected quote servers, the login proxy's connection, the expiry state
// and the sample-data notice.

#include "platform/services/ProxyClient.h"
#include "platform/widgets/BaseWidget.h"

class QLabel;

namespace TC {

class CStatusBar : public GK::CBaseWidget
{
    Q_OBJECT
public:
    explicit CStatusBar(QWidget* parent);
    void setRunningOrders(int count);
    int runningOrders() const { return m_runningOrders; }
    void showMessage(const QString& text);
    QString message() const;
    void setNetStatus(int connected);
    int netStatus() const { return m_connected; }
    // The login proxy's connection, as it last reported it.
    void setProxyStatus(EProxyConnectionStatus status);
    EProxyConnectionStatus proxyStatus() const { return m_proxyStatus; }
    QString proxyText() const;
    void setExpired(bool expired);
    bool isExpired() const { return m_expired; }
    void showClientFeedBack();

private:
    QLabel* m_sample;
    QLabel* m_message;
    QLabel* m_orders;
    QLabel* m_net;
    QLabel* m_proxy;
    QLabel* m_expiry;
    int m_runningOrders = 0;
    int m_connected = 0;
    EProxyConnectionStatus m_proxyStatus = PROXY_STATUS_DISCONNECTED;
    bool m_expired = false;
};

} // namespace TC
