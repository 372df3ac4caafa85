#pragma once
// Timed service events: what only a back end sends (a kick-out, a forced quit,
// a quote server dropping, a message that asks for a pop-up...), scripted by
// the profile's "events" list. Each entry names the seconds after start, the
// service and the notification with its arguments; at its time the service
// raises it from its own thread, as a real one would.

#include "platform/utils/Export.h"

#include <QJsonArray>
#include <QSet>
#include <QString>
#include <QVariantMap>
#include <QVector>

#include <map>
#include <memory>

namespace TC {

class CServiceWorker;

struct CServiceEvent
{
    double after = 0; // seconds after start
    QString service;  // "proxy", "trade", "quote", "message", "user", "update", "gmssl"
    QString raise;    // the notification's name
    QVariantMap args; // its arguments by name
};

// What an entry may refer to: the profile's account keys and quote servers.
struct CServiceEventContext
{
    QSet<QString> accountKeys;
    QSet<QString> quoteServers;
};

// Reads the "events" list. On a bad entry: false, with the field's path ("events[2].raise")
// and the reason.
bool parseServiceEvents(const QJsonArray& list, const CServiceEventContext& context,
                        QVector<CServiceEvent>* events, QString* field, QString* reason);

// Raises the scripted events at their times.
class CServiceEventScript
{
public:
    static CServiceEventScript* instance();
    ~CServiceEventScript();

    // Schedules every event, counted from now.
    void start(const QVector<CServiceEvent>& events);
    // Raises one event now, from its service's thread.
    void raise(const CServiceEvent& event);
    // Waits until the threads of the message, user and update services are idle (tests).
    void drain();

private:
    CServiceWorker* worker(const QString& service);
    std::map<QString, std::unique_ptr<CServiceWorker>> m_workers;
};

// The services' own start, once the shell listens: the login proxy and the quote client
// connect, and the profile's scripted events run from then on. The shell's start calls it, so
// every host gets it; it acts once per process, and later calls do nothing.
CASEMENT_PLATFORM_EXPORT void startServices();
// Tests that drive the shell without live services keep them from starting (GUI thread).
void setServicesStartEnabled(bool enabled);

} // namespace TC
