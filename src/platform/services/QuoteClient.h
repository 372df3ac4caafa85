#pragma once
// The in-process quote client and quote subscription: no quote server to reach,
// so requests are written to the log and kept. The servers of the profile
// connect at start and may drop later (a scripted event); each change is
// raised from the client's own thread.

#include <QMutex>
#include <QObject>
#include <QStringList>

#include "platform/utils/Export.h"
#include "platform/utils/Singleton.h"

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace TC {

class CServiceWorker;

// States a server reports in sigStatus.
enum EQuoteServerState
{
    QUOTE_SERVER_LOST = 0,
    QUOTE_SERVER_CONNECTED = 1,
};

class CASEMENT_PLATFORM_EXPORT CQuoteClient : public QObject
{
    Q_OBJECT
public:
    static CQuoteClient* instance();
    ~CQuoteClient() override;

    // How many quote servers are connected: the profile's "quoteServersConnected" (or, without
    // it, the configured servers whose status is 3), less those that dropped since.
    static int getQuoterConnectedNum();
    // Connects the configured servers, as the client does at start: one sigStatus for each
    // server, then sigQuoteConnectNum, all from the client's thread.
    void connectAtStart();
    // A server's connection changed (a back end's report): the count follows, then sigStatus
    // and sigQuoteConnectNum are raised from the client's thread.
    void raiseServerStatus(const QString& server, int state);
    // Waits until the client's thread has run everything posted so far (tests, shutdown).
    void drain();
    void setLiteWholeQuoteLevel(int level);
    void resubWholeQuote();
    int liteWholeQuoteLevel() const { return m_level; }
    // Status of a configured server (3 and -1 need no choice of the user; -1: unknown).
    static int getQuoterServerStatus(const QString& serverKey);
    // Whether a configured server is connected now: status 3, and not dropped since.
    static bool isServerConnected(const QString& serverKey);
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
    // A server's connection changed: the server, its list (1 first, 2 second, 0 unknown), its
    // state (EQuoteServerState) and how many servers are connected now.
    void sigStatus(QString server, int list, int state, int count);

private:
    CQuoteClient();
    friend class utils::CSingletonT<CQuoteClient>;
    int connectedLocked() const;
    // Marks a configured server dropped or back; the servers connected then.
    int markServer(const QString& server, bool lost);
    mutable QMutex m_stateMutex;
    std::set<QString> m_down; // configured servers that dropped
    std::unique_ptr<CServiceWorker> m_worker;
    int m_level = 0;
    bool m_bySettle = false;
    QStringList m_requests;
};

// Interactive messages to the mini quote process ("showMainView", "closeMainView",
// "showGridStrategy", ...). Each is logged and kept in order.
class CASEMENT_PLATFORM_EXPORT QuoteSubClient
{
public:
    static QuoteSubClient* instance();
    void sendInteractiveParam(const std::string& param);
    QStringList sentParams() const;
    // What the user was last shown of a request of theirs (a tip at the pointer).
    QString lastShown() const;

private:
    mutable QMutex m_mutex;
    QStringList m_sent;
    QString m_shown;
};

} // namespace TC
