#pragma once
// The manager of the encrypted connection to the trading servers. When the
// connection's certificates change it asks the terminal to restart, and the
// restarted terminal comes up through the encrypted road again.

#include "platform/utils/Export.h"
#include "platform/utils/Singleton.h"

#include <QObject>

namespace TC {

class CASEMENT_PLATFORM_EXPORT GmSSLManager : public QObject
{
    Q_OBJECT
public:
    static GmSSLManager* instance();

    // The certificates change on the trading server's side; this terminal has no such
    // server, so only a profile's scripted event raises it.
Q_SIGNALS:
    void sigGmDoReboot();

private:
    GmSSLManager() = default;
    friend class utils::CSingletonT<GmSSLManager>;
};

} // namespace TC
