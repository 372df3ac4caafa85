#pragma once
// The in-process assist center: hands commands to execute to its listener from
// its own thread, takes back commands that could not be executed, and answers
// the uncompleted orders from the profile's sample orders.

#include "platform/data/Records.h"
#include "platform/utils/Export.h"

#include <QMutex>
#include <QString>

#include <boost/signals2.hpp>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace TC {

class CServiceWorker;

// How a command is to be split before it is executed.
struct sSplitCmdInfo
{
    int splitCount = 0;
    double splitVolume = 0;
    int intervalMs = 0;
};

class CASEMENT_PLATFORM_EXPORT CAssistCenter
{
public:
    static CAssistCenter* instance();
    CAssistCenter();
    ~CAssistCenter();

    // A command to execute: (command, count, text, flag, split). Raised on the assist center's thread.
    boost::signals2::signal<void(const ttservice::COrderCommandPtr&, int, QString, bool,
                                 const sSplitCmdInfo&)>
        commandSignal;

    // Hands a command to the listeners from the assist center's thread.
    void offerCommand(const ttservice::COrderCommandPtr& command, int count = 0,
                      const QString& text = QString(), bool flag = false,
                      const sSplitCmdInfo& split = sSplitCmdInfo());
    // The shortcut that takes the waiting commands: offers the profile's sample commands of
    // the group `param` (all of them for 0).
    void acceptCommands(int param);
    // Takes back a command that was handed out and not executed.
    void restorApprover(const ttservice::COrderCommandPtr& command);
    std::vector<std::string> handedBack() const;

    void reloadOrders();
    ttservice::COrderDetailPtr getLastUnCompleteOrder();
    void getUnCompleteOrder(std::list<ttservice::COrderDetailPtr>& orders);

    // Waits until every command offered so far has been handed out.
    void drain();

private:
    void loadOrders();

    mutable QMutex m_mutex;
    std::vector<std::string> m_handedBack;
    std::list<ttservice::COrderDetailPtr> m_uncompleted;
    bool m_loaded = false;
    std::unique_ptr<CServiceWorker> m_worker;
};

} // namespace TC
