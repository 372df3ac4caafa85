#pragma once
// The trade client's statistics side: it executes the commands that the
// terminal accepted and tells the shell of new commands, stop-loss alerts and
// trade types that want the user's attention.

#include "platform/data/TradeTypes.h"
#include "platform/services/AssistCenter.h"
#include "platform/utils/Export.h"
#include "platform/utils/Singleton.h"

#include <QMutex>
#include <QObject>
#include <QString>

#include <optional>

namespace TC {

class CASEMENT_PLATFORM_EXPORT CTradeStatistics : public QObject
{
    Q_OBJECT
public:
    static CTradeStatistics* instance();

    // Executes an accepted command through the trade service's placement; with no
    // trading back end the placement is written to the log. Thread-safe: the command
    // intake calls it on the assist center's thread.
    void doCommandOperation(const ttservice::COrderCommandPtr& command, int count, QString text, bool flag,
                            const sSplitCmdInfo& split);

    // Whether the transfer-input trade type carries the sign mark: the profile's
    // "transferSigned" at start, then what the server marked. Thread-safe.
    static bool getTransferSigned();
    // The server marks a trade type or takes the mark away (a scripted event): the state
    // follows, then sigSignTraderType, from the calling thread.
    void signTraderType(ttservice::EVroTraderType type, bool on);

    // The statistics learn of new commands and stop-loss alerts from the trading server's
    // pushes; a profile's scripted event stands for such a push.
Q_SIGNALS:
    void sigNewStopLoss(QString text);
    void sigSignTraderType(ttservice::EVroTraderType type, bool on);
    void sigNewCommand(QString title, QString text);

private:
    CTradeStatistics();
    mutable QMutex m_mutex;
    std::optional<bool> m_transferSigned; // set once the server marked the type
    friend class utils::CSingletonT<CTradeStatistics>;
};

} // namespace TC
