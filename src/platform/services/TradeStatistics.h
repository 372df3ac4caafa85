#pragma once
// The trade client's statistics side: it executes the commands that the
// terminal accepted and tells the shell of new commands, stop-loss alerts and
// trade types that want the user's attention.

#include "platform/data/TradeTypes.h"
#include "platform/services/AssistCenter.h"
#include "platform/utils/Singleton.h"

#include <QObject>
#include <QString>

namespace TC {

class CTradeStatistics : public QObject
{
    Q_OBJECT
public:
    static CTradeStatistics* instance();

    // Executes an accepted command through the trade service's placement; with no
    // trading back end the placement is written to the log. Thread-safe: the command
    // intake calls it on the assist center's thread.
    void doCommandOperation(const ttservice::COrderCommandPtr& command, int count, QString text, bool flag,
                            const sSplitCmdInfo& split);

    // The statistics learn of new commands, stop-loss alerts and marked trade types from
    // the trading server's pushes. No such push reaches this terminal, so nothing here
    // raises these signals on its own; they are the contract with the shell.
Q_SIGNALS:
    void sigNewStopLoss(QString text);
    void sigSignTraderType(ttservice::EVroTraderType type, bool on);
    void sigNewCommand(QString title, QString text);

private:
    CTradeStatistics();
    friend class utils::CSingletonT<CTradeStatistics>;
};

} // namespace TC
