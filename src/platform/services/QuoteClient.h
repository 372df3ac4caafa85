#pragma once
// The in-process quote client and quote subscription: no quote server to reach,
// so requests are written to the log and kept, and the connected-server count
// comes from the profile.

#include <QMutex>
#include <QObject>
#include <QStringList>

#include <string>

namespace TC {

class CQuoteClient : public QObject
{
    Q_OBJECT
public:
    static CQuoteClient* instance();

    // How many quote servers are connected, as the profile gives it.
    static int getQuoterConnectedNum();
    void setLiteWholeQuoteLevel(int level);
    void resubWholeQuote();
    int liteWholeQuoteLevel() const { return m_level; }
    // Status of a configured server (3 and -1 need no choice of the user; -1: unknown).
    static int getQuoterServerStatus(const QString& serverKey);
    // Up and down rates against the settle price instead of the previous close.
    void setCalcUpDownRateBySettlePrice(bool on);
    bool calcUpDownRateBySettlePrice() const { return m_bySettle; }
    // Reads the server configuration again and reconnects.
    void reloadAndReconnect();
    QStringList requests() const { return m_requests; }

    // Subscribes the quotes of the main instruments (asked once the trade data are in).
    void subscribeMainQuote();

Q_SIGNALS:
    void sigQuoteConnectNum();
    // A server's connection changed: server, then the state (0: lost) and two details.
    void sigStatus(QString server, int state, int detail, int count);

private:
    int m_level = 0;
    bool m_bySettle = false;
    QStringList m_requests;
};

// Interactive messages to the mini quote process ("showMainView", "closeMainView",
// "showGridStrategy", ...). Each is logged and kept in order.
class QuoteSubClient
{
public:
    static QuoteSubClient* instance();
    void sendInteractiveParam(const std::string& param);
    QStringList sentParams() const;

private:
    mutable QMutex m_mutex;
    QStringList m_sent;
};

} // namespace TC
