#pragma once
// The environment: product settings, paths, the message and server-time
// services, and the module switches.

#include "platform/utils/Export.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <QVariantMap>
#include <QVector>
#include <QWidget>

#include <initializer_list>

#include <utility>

namespace TC {

// A theme the user may choose, with the name menus and settings show it under and the id that
// asks for it in ID_EVENT_SET_THEME.
struct SThemeChoice
{
    QString theme; // "new", "skyblue", "dark"
    QString title;
    int id;
};

// The themes on offer, in menu order; the dark one only while its module switch is on.
CASEMENT_PLATFORM_EXPORT QVector<SThemeChoice> themeChoices();

// Read-only environment configuration (from the profile's "environment" part).
class CASEMENT_PLATFORM_EXPORT CConfig
{
public:
    QString productTitle() const { return m_productTitle; }
    QString brokerKey() const { return m_brokerKey; }
    // The broker's own image in the host's resources, or "" when there is no broker or it
    // ships none. Asked before an image is made from the path: a path that names no file makes
    // Qt's image reader try every image plug-in it has in search of one.
    QString brokerImage() const;
    QString downloadAddress(const QString& key) const;
    bool isBraeClient() const { return m_braeClient; }
    // The address of the web index page shown after log-in ("" when none).
    QString webIndexAddress() const { return m_webIndex; }
    // How many message pop-ups stand at once.
    int globalMessageNumber() const { return m_globalMessages; }
    QString theme() const { return m_theme; }
    void setTheme(const QString& theme) { m_theme = theme; }
    // The concise style of the quote area's data trees.
    bool conciseStyle() const { return m_concise; }
    // The name the terminal's processes run under (the version, restarts and ending them ask it).
    QString processName() const { return m_processName; }

    void load(const QVariantMap& environment);

private:
    QString m_productTitle = QStringLiteral("Casement 交易终端");
    QString m_brokerKey;
    QVariantMap m_downloads;
    bool m_braeClient = false;
    QString m_webIndex;
    int m_globalMessages = 5;
    QString m_theme = QStringLiteral("new");
    bool m_concise = false;
    QString m_processName = QStringLiteral("casement");
};

CASEMENT_PLATFORM_EXPORT CConfig* getConfig();

class CASEMENT_PLATFORM_EXPORT CEnv
{
public:
    static void setMainWindow(QWidget* window);
    static QWidget* mainWindow();
};

// Message levels of showMsg.
enum EMsgLevel
{
    MSG_LEVEL_INFO = 0,
    MSG_LEVEL_WARNING = 1,
    MSG_LEVEL_ERROR = 2,
};

// Message categories as the message settings number them ("messages" of the settings, 0 to 15);
// a category without a name here is used by its number.
enum EMsgTypeDef : int
{
    MSG_TYPE_SYSTEM = 0,
};

// One message as the service took it: the two flags of the category's message setting
// and the caller's last flag travel with it to whoever shows it.
struct CShownMessage
{
    QString text;
    int type = 0;
    int level = MSG_LEVEL_INFO;
    bool popDialog = false;
    bool sound = false;
    QString extra;
    bool last = false;
};

// Messages to the user; the main window shows what this service raises.
class CASEMENT_PLATFORM_EXPORT CMsgService : public QObject
{
    Q_OBJECT
public:
    void showMsg(const QString& text, int type = 0, int level = MSG_LEVEL_INFO);
    void showMsg(const QString& text, int type, int level, bool popDialog, bool sound, const QString& extra,
                 bool last);
    QStringList shownMessages() const { return m_shown; }
    // The newest message with everything that came with it; empty before the first.
    CShownMessage lastMessage() const { return m_last; }

Q_SIGNALS:
    void sigShowMsg(QString text, int type, int level);
    // A pop-up of a category; `count` goes with the message to the pop-up.
    void sigPopInfo(TC::EMsgTypeDef type, const QString& title, const QString& text, int count);
    void sigTwinkleIcon(TC::EMsgTypeDef type);

private:
    QStringList m_shown; // what was shown, newest last (bounded)
    CShownMessage m_last;
};
CASEMENT_PLATFORM_EXPORT CMsgService* getMsgService();

// The server time: ticks every second with the time of day as hhmmss.
class CASEMENT_PLATFORM_EXPORT CTimeService : public QObject
{
    Q_OBJECT
public:
    CTimeService();
    void start();
    int serverTime() const;

Q_SIGNALS:
    void sigTimeUpdate(int hhmmss);

private:
    QTimer m_timer;
};
CASEMENT_PLATFORM_EXPORT CTimeService* getTimeService();

// Quote-server and local configuration: small ini files in the data folder.
class CASEMENT_PLATFORM_EXPORT CFlushableConfig
{
public:
    explicit CFlushableConfig(QString fileName) : m_fileName(std::move(fileName)) {}
    QVariant value(const QString& key, const QVariant& fallback = QVariant()) const;
    void setValue(const QString& key, const QVariant& value);
    // Every key with its current value, flushed or not.
    QVariantMap values() const;
    bool flush();

private:
    QString m_fileName;
    mutable QVariantMap m_values;
    mutable bool m_loaded = false;
    void ensureLoaded() const;
};
CASEMENT_PLATFORM_EXPORT CFlushableConfig* getQuotersConfig();
CASEMENT_PLATFORM_EXPORT CFlushableConfig* getLocalConfig();

// Paths, all inside the data folder chosen at start.
CASEMENT_PLATFORM_EXPORT void setDataRoot(const QString& dir);
CASEMENT_PLATFORM_EXPORT QString getVroAppDataDir();
CASEMENT_PLATFORM_EXPORT QString getUserDir(const QString& user);
// The mini quote program's folder and its user data folder; empty while either is missing.
CASEMENT_PLATFORM_EXPORT QString getMiniQuotePath();
CASEMENT_PLATFORM_EXPORT QString getMiniUserDataPath();
CASEMENT_PLATFORM_EXPORT QString vroTradeTypeToString(int type, int option = 0);
// The folder the file dialogs (table export) start in, and remember: kept in the local configuration.
CASEMENT_PLATFORM_EXPORT QString getOpenFileDir();
CASEMENT_PLATFORM_EXPORT void setOpenFileDir(const QString& dir);

} // namespace TC

namespace luawrapper {

// Module switches, by catalog and name. A switch not listed in the profile is off.
class CASEMENT_PLATFORM_EXPORT LuaModuleCtrl
{
public:
    static bool checkModule(const std::pair<QString, QString>& catalogAndName);
    static bool checkModule(int catalog, const QString& name); // 1 "mdl_order", 2 "mdl_auth"
    static bool checkModule(const char* catalog, const char* name);
    // Sets the switches that are on ("catalog.name"); the profile does this at load.
    static void setSwitches(const QStringList& on);
    static void setSwitch(const QString& catalog, const QString& name, bool on);
};

} // namespace luawrapper
