#pragma once
// Small in-process services around the client itself: the update manager, the
// algorithm parameter helper, the formula editor windows and the quote-server
// configuration. Each answers from the profile (settings "update",
// "algoRightsFailed", "quoteServers") and keeps what it was asked in memory for the diagnostics.

#include "platform/utils/Export.h"
#include "platform/utils/Singleton.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <map>
#include <string>

class QWidget;

namespace TC {

// Whether a newer version waits and whether it must be installed; the update
// itself runs when the terminal ends.
class CASEMENT_PLATFORM_EXPORT CUpdateManager : public QObject
{
    Q_OBJECT
public:
    static CUpdateManager* instance();

    bool isForceUpdate() const;
    bool isNeedUpdate() const;
    // The version that waits ("" when the profile names none).
    QString pendingVersion() const;
    // Runs the pending update; without an update server nothing is downloaded, the
    // run is logged and counted.
    void doUpdate();
    int updateRuns() const { return m_runs; }
    int hintsShown() const { return m_hints; }

Q_SIGNALS:
    // Asks for the hint that a newer version waits; the manager answers it itself.
    void sigShowUpdateInfoHint();
    // Asks the main window to end the terminal at once (a forced update).
    void sigQuitClientImmediately();

private:
    CUpdateManager();
    void showHint();
    QVariantMap settings() const;
    int m_runs = 0;
    int m_hints = 0;
    friend class utils::CSingletonT<CUpdateManager>;
};

// The client of the terminal's service back end. There is no back end to reach here: it
// only keeps whether it runs, and the end of the terminal stops it.
class CASEMENT_PLATFORM_EXPORT CServiceClient
{
public:
    static CServiceClient* instance();
    void stop();
    bool isRunning() const { return m_running; }

private:
    bool m_running = true;
};

// The trade client's algorithm parameters; except() says that the third-party
// algorithm rights could not be fetched at log-in.
class CASEMENT_PLATFORM_EXPORT CAlgoParamDataHelper
{
public:
    static CAlgoParamDataHelper* getAlgoDataHelper();
    bool except() const;
};

// The trade client's data at start; it asks the quote client for the main instruments' quotes.
class CASEMENT_PLATFORM_EXPORT CClientInitDataHelper
{
public:
    static CClientInitDataHelper* getDataHelper();
    void subscribeMainQuote();
};

// The open formula editor windows; each registers itself and all close at the end.
class CASEMENT_PLATFORM_EXPORT CFormulaEditorManager
{
public:
    static CFormulaEditorManager* instance();
    void registerWindow(QWidget* window);
    void closeAllWindows();

private:
    QList<QPointer<QWidget>> m_windows;
};

// The quote-server configuration: two server maps (server key -> the status the
// quote client reports for it), the whole-quote level and whether a lost
// connection asks the user to choose another server.
struct CQuoterServersParam
{
    std::map<QString, int> firstServers;
    std::map<QString, int> secondServers;
    int wholeQuoteLevel = 0;
    bool popSelectOnDisconnect = false;
};

class CASEMENT_PLATFORM_EXPORT CQuotersConfig
{
public:
    static CQuoterServersParam getConfig();
};

} // namespace TC
