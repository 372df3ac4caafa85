/*
 * Holds the surroundings that the rest of the terminal asks for: branding and download addresses,
 * the main window, messages, the clock tick, two small ini files, the data folders and the feature
 * switches. The paths hang on one data root, which the ini files take up when they are first
 * requested, so setDataRoot() belongs before that. Ini values live in memory between one load and
 * an explicit flush(). The switches are a set of "catalog.name" texts behind a mutex, and the
 * theme list asks it for one of its choices.
 */
#include "platform/services/Environment.h"

#include "platform/data/TradeTypes.h"
#include "platform/services/SamplePackages.h"
#include "platform/services/UserConfig.h"
#include "platform/utils/BoundedFile.h"
#include "platform/utils/Clock.h"
#include "platform/utils/IniFile.h"
#include "platform/utils/Log.h"
#include "platform/utils/Singleton.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QStandardPaths>

namespace TC {

QVector<SThemeChoice> themeChoices()
{
    QVector<SThemeChoice> choices = {{QStringLiteral("new"), QStringLiteral("海蓝色"), 5},
                                     {QStringLiteral("skyblue"), QStringLiteral("蔚蓝色"), 6}};
    // Asked on each call, so a switch changed during the run shows the next time the list is
    // built.
    if (luawrapper::LuaModuleCtrl::checkModule("mdl_auth", "mdl_auth_darkstyle"))
        choices.append({QStringLiteral("dark"), QStringLiteral("暗夜色"), 7});
    return choices;
}

namespace {

// Messages kept for the message viewer; older ones are dropped.
constexpr int kMaxShownMessages = 200;
constexpr int kTimeTickMs = 1000;
const char* const kFlushSection = "General";

QString& dataRoot()
{
    // A local static is made on first use, so the root can be asked for whatever the order in
    // which other statics are built.
    static QString root;
    return root;
}

QPointer<QWidget>& mainWindowSlot()
{
    // QPointer turns null when the window is destroyed, so mainWindow() then returns null and not
    // a dangling pointer.
    static QPointer<QWidget> window;
    return window;
}

} // namespace

// --- CConfig ---------------------------------------------------------------------

QString CConfig::brokerImage() const
{
    if (m_brokerKey.isEmpty())
        return QString();
    // A key "abc" gives ":/brokers/abc.png"; a broker without a built-in picture gets an empty
    // path, the same as no broker at all.
    const QString path = QStringLiteral(":/brokers/") + m_brokerKey + QStringLiteral(".png");
    return QFile::exists(path) ? path : QString();
}

QString CConfig::downloadAddress(const QString& key) const
{
    QString address = m_downloads.value(key).toString();
    // An ordinary address goes back as it stands, and an unknown key gives an empty one. Just the
    // addresses with the sample prefix are resolved further, by the part after the prefix.
    if (!address.startsWith(QLatin1String(kSampleAddressPrefix)))
        return address;
    // The user configuration may be null here; the package is then looked up with an empty data
    // folder.
    const CUserConfig* user = getUserConfig();
    return samplePackageAddress(user ? user->dataDir() : QString(),
                                address.mid(int(qstrlen(kSampleAddressPrefix))));
}

void CConfig::load(const QVariantMap& environment)
{
    // Keys missing from the map behave in two ways. Title, broker key, client flag, theme and
    // message number keep their present value, while downloads, web index, concise style and
    // process name are reset. A second load without "theme" and "conciseStyle" thus keeps the
    // theme but turns the concise style off.
    m_productTitle = environment.value("productTitle", m_productTitle).toString();
    m_brokerKey = environment.value("brokerKey", m_brokerKey).toString();
    m_downloads = environment.value("downloads").toMap();
    m_braeClient = environment.value("braeClient", m_braeClient).toBool();
    m_theme = environment.value("theme", m_theme).toString();
    m_webIndex = environment.value("webIndex").toString();
    m_globalMessages = environment.value("globalMessageNumber", m_globalMessages).toInt();
    m_concise = environment.value("conciseStyle", false).toBool();
    m_processName = environment.value("processName", QStringLiteral("casement")).toString();
}

CConfig* getConfig()
{
    return utils::CSingletonT<CConfig>::instance();
}

void CEnv::setMainWindow(QWidget* window)
{
    mainWindowSlot() = window;
}

QWidget* CEnv::mainWindow()
{
    return mainWindowSlot().data();
}

// --- Messages and time ------------------------------------------------------------

void CMsgService::showMsg(const QString& text, int type, int level)
{
    showMsg(text, type, level, false, false, QString(), false);
}

void CMsgService::showMsg(const QString& text, int type, int level, bool popDialog, bool sound,
                          const QString& extra, bool last)
{
    // The three flags are logged as digits side by side: a popup without sound that is also the
    // last message reads 101.
    TLOG_INFO("Message (type %1%, level %2%, flags %3%%4%%5%): %6%", type, level, int(popDialog), int(sound),
              int(last), text);
    // The signal carries just text, type and level. The other details are kept here, before the
    // emission, so that a slot can look them up.
    m_last = {text, type, level, popDialog, sound, extra, last};
    // The 201st message pushes out the first, so the list stays at 200 at most.
    m_shown << text;
    if (m_shown.size() > kMaxShownMessages)
        m_shown.removeFirst();
    Q_EMIT sigShowMsg(text, type, level);
}

// A queued signal can copy the enum only if Qt knows the type by name. The static registers it
// once, before the caller gets the service to connect to.
CMsgService* getMsgService()
{
    // Its signals may come from a service's thread.
    static const int registered = qRegisterMetaType<TC::EMsgTypeDef>("TC::EMsgTypeDef");
    Q_UNUSED(registered);
    return utils::CSingletonT<CMsgService>::instance();
}

CTimeService::CTimeService()
{
    m_timer.setInterval(kTimeTickMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { Q_EMIT sigTimeUpdate(serverTime()); });
}

void CTimeService::start()
{
    // Starting a running QTimer would begin its interval anew, so repeated calls could hold back
    // the tick; they are ignored instead.
    if (!m_timer.isActive())
        m_timer.start();
}

int CTimeService::serverTime() const
{
    // No server to ask: the server time is the local wall clock.
    return utils::timeToInt(utils::currentDateTime().time());
}

CTimeService* getTimeService()
{
    return utils::CSingletonT<CTimeService>::instance();
}

// --- Small ini files --------------------------------------------------------------

void CFlushableConfig::ensureLoaded() const
{
    if (m_loaded)
        return;
    // Set before reading, so the file is read once at most. A missing file is not tried again, and
    // later changes on disk are not noticed.
    m_loaded = true;
    const utils::CIniFile ini(m_fileName);
    for (const QString& key : ini.keys(kFlushSection))
        m_values.insert(key, ini.value(kFlushSection, key));
}

QVariant CFlushableConfig::value(const QString& key, const QVariant& fallback) const
{
    ensureLoaded();
    return m_values.value(key, fallback);
}

QVariantMap CFlushableConfig::values() const
{
    ensureLoaded();
    return m_values;
}

void CFlushableConfig::setValue(const QString& key, const QVariant& value)
{
    // Loading has to come first: a load after the insert would overwrite the new value with the
    // one in the file.
    ensureLoaded();
    // Changes memory only; the file follows with flush().
    m_values.insert(key, value);
}

bool CFlushableConfig::flush()
{
    ensureLoaded();
    // The file is opened anew and the held values are put over it, so for a key held here the
    // value in memory wins over one changed on disk since the load.
    utils::CIniFile ini(m_fileName);
    for (auto it = m_values.begin(); it != m_values.end(); ++it)
        ini.setValue(kFlushSection, it.key(), it.value());
    QString error;
    if (ini.save(&error))
        return true;
    // The values stay in memory after a failure, so a later flush() can try again.
    TLOG_ERROR("Could not write %1%: %2%", m_fileName, error);
    return false;
}

namespace {
// The singleton is chosen by type, so two files of the same config class need a holder type each;
// with the bare class both would be one object. The path is fixed when the holder is made and does
// not follow a later change of the data root.
struct CQuotersConfigHolder
{
    CFlushableConfig config{QDir(getVroAppDataDir()).filePath("quoters.ini")};
};
struct CLocalConfigHolder
{
    CFlushableConfig config{QDir(getVroAppDataDir()).filePath("local.ini")};
};
} // namespace

CFlushableConfig* getQuotersConfig()
{
    return &utils::CSingletonT<CQuotersConfigHolder>::instance()->config;
}

CFlushableConfig* getLocalConfig()
{
    return &utils::CSingletonT<CLocalConfigHolder>::instance()->config;
}

// --- Paths ---------------------------------------------------------------------------

void setDataRoot(const QString& dir)
{
    // Made absolute, so that a later change of the working directory does not move the data.
    dataRoot() = QDir(dir).absolutePath();
    QDir().mkpath(dataRoot());
    utils::setDataFolder(dataRoot());
}

QString getVroAppDataDir()
{
    // The platform's folder is a fallback for when no root was set before the first request; from
    // then on it is the root.
    if (dataRoot().isEmpty())
        setDataRoot(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    return dataRoot();
}

QString getUserDir(const QString& user)
{
    // Only puts the path together, for example "users/u1" under the root; the folder is not
    // created.
    return QDir(getVroAppDataDir()).filePath(QStringLiteral("users/") + user);
}

// The mini quote program's folders, empty while it is not installed (its folder is missing).
QString getMiniQuotePath()
{
    const QString path = QDir(getVroAppDataDir()).filePath("miniquote");
    return QFileInfo(path).isDir() ? path : QString();
}

QString getMiniUserDataPath()
{
    const QString program = getMiniQuotePath();
    // An empty program path must not reach QDir, which would take it as the working directory and
    // find a "userdata" folder there.
    const QString path = program.isEmpty() ? QString() : QDir(program).filePath("userdata");
    return !path.isEmpty() && QFileInfo(path).isDir() ? path : QString();
}

QString getOpenFileDir()
{
    return getLocalConfig()->value("openFileDir", QDir::homePath()).toString();
}

void setOpenFileDir(const QString& dir)
{
    // An empty folder, such as a cancelled file dialog returns, leaves the last choice in place. A
    // new one lasts beyond this run only after the local config is flushed.
    if (!dir.isEmpty())
        getLocalConfig()->setValue("openFileDir", dir);
}

QString vroTradeTypeToString(int type, int)
{
    return ttservice::traderTypeName(type);
}

} // namespace TC

namespace luawrapper {

namespace {

// Switches may be asked from worker threads (the restart schedule).
QMutex g_switchMutex;
// Callers hold g_switchMutex while they use the returned set.
QSet<QString>& switchesOn()
{
    static QSet<QString> on;
    return on;
}

QString catalogName(int catalog)
{
    switch (catalog) {
    case 1:
        return QStringLiteral("mdl_order");
    case 2:
        return QStringLiteral("mdl_auth");
    default:
        // An unknown number gives an empty name, which checkModule() answers with false.
        return QString();
    }
}

} // namespace

bool LuaModuleCtrl::checkModule(const std::pair<QString, QString>& catalogAndName)
{
    QMutexLocker lock(&g_switchMutex);
    // The key has the form "mdl_auth.mdl_auth_darkstyle"; a switch that is not in the set is off.
    return switchesOn().contains(catalogAndName.first + '.' + catalogAndName.second);
}

bool LuaModuleCtrl::checkModule(int catalog, const QString& name)
{
    const QString catalogText = catalogName(catalog);
    // The lock is left to the overload called here, because QMutex is not recursive and locking
    // twice on one thread would hang.
    return !catalogText.isEmpty() && checkModule({catalogText, name});
}

bool LuaModuleCtrl::checkModule(const char* catalog, const char* name)
{
    return checkModule({QString::fromUtf8(catalog), QString::fromUtf8(name)});
}

void LuaModuleCtrl::setSwitches(const QStringList& on)
{
    QMutexLocker lock(&g_switchMutex);
    // Replaces the whole set, so switches missing from the list go off. The entries must already
    // be in the "catalog.name" form.
    switchesOn() = QSet<QString>(on.begin(), on.end());
}

void LuaModuleCtrl::setSwitch(const QString& catalog, const QString& name, bool on)
{
    QMutexLocker lock(&g_switchMutex);
    const QString key = catalog + '.' + name;
    if (on)
        switchesOn().insert(key);
    else
        switchesOn().remove(key);
}

} // namespace luawrapper
