#pragma once
// The logged-in user: the read-only profile (type, rights, switches, trade
// types, accounts, sample records, password hash) and the user's own state
// in the data folder (layouts, templates, settings), saved atomically with
// the last good copy kept.

#include "platform/data/Records.h"
#include "platform/data/TradeTypes.h"
#include "platform/services/LayoutRecords.h"
#include "platform/services/ServiceEvents.h"
#include "platform/utils/Export.h"
#include "platform/utils/Singleton.h"

#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <boost/shared_ptr.hpp>
#include <optional>

namespace ttservice {

// Restart times that the management console sets for the user: times of day as
// HH:MM joined by "|" (08:30|15:10).
struct CMeskAutoResetTimeData
{
    bool enabled = false;
    std::string times;
};

} // namespace ttservice

namespace TC {

// Numbered user rights.
enum EUserAuth
{
    USER_AUTH_SIGNAL_ORDER = 8,
    USER_AUTH_FILE_ORDER = 9,
    USER_AUTH_QUOTE_GRAPH = 12,
    USER_AUTH_BLOCK_TRADE = 13,
};

// Role codes of the user type.
enum EUserType
{
    USER_TYPE_80 = 80,
    USER_TYPE_TRADER = 90,
    USER_TYPE_91 = 91,
    USER_TYPE_92 = 92,
    USER_TYPE_100 = 100,
    USER_TYPE_101 = 101,
    USER_TYPE_102 = 102,
    USER_TYPE_200 = 200,
    USER_TYPE_300 = 300,
    USER_TYPE_301 = 301,
    USER_TYPE_400 = 400,
    USER_TYPE_500 = 500,
    USER_TYPE_INTERBANK_ONLY = 3000,
};

// Closes a user-type list: a type is in the list when it equals an entry before this.
inline constexpr int USER_TYPE_LIST_END = 0x7fffffff;
CASEMENT_PLATFORM_EXPORT bool userTypeInList(int userType, const int* list);

// Message settings of one category. The first two flags go to the message service with
// every message of the category; the pop-up gets `popupSeconds`; `twinkle` asks for the
// taskbar to flash.
struct CMsgSetting
{
    bool popDialog = true;
    bool sound = false;
    bool twinkle = false;
    int popupSeconds = 0;
};

// What went wrong reading a file, for the one-line start-up errors.
struct CASEMENT_PLATFORM_EXPORT CLoadError
{
    QString file;
    QString field;
    QString reason;
    QString text() const;
};

class CASEMENT_PLATFORM_EXPORT CUserConfig : public QObject
{
    Q_OBJECT
public:
    CUserConfig();

    // --- Profile (read-only) ---------------------------------------------------
    // Reads a profile: a file, or the name of a built-in one ("trader", "risk", "revolving").
    bool loadProfile(const QString& nameOrFile, CLoadError* error);
    bool isSample() const { return m_sample; }

    QString getUserName() const { return m_userName; }
    QString getUserNameQs() const { return m_userName; }
    QString displayName() const { return m_displayName; }
    int getUserType() const { return m_userType; }
    // Checks a password against the stored hash (Argon2id).
    bool checkPassword(const QString& password) const;
    QString passwordHash() const { return m_passwordHash; }
    void setPasswordHash(const QString& hash);

    // Named rights: every has…() test below is one of these.
    bool hasRight(const QString& name) const { return m_rights.contains(name); }
    bool hasUserAuth(EUserAuth auth) const { return m_userAuths.contains(int(auth)); }
    QVariant profileValue(const QString& key) const { return m_settings.value(key); }

    bool isPortfolioRevolving() const { return hasRight("portfolioRevolving"); }
    // The user's choice in the settings; the profile's right is its default.
    bool isNavigationStyle() const;
    bool isRiskTypedUser() const { return hasRight("riskTyped"); }
    bool hasTraderApproveOnly() const { return hasRight("traderApproveOnly"); }
    bool isPbManager() const { return hasRight("pbManager"); }
    bool isLyrRotateUser() const { return hasRight("lyrRotate"); }
    bool isQuellan() const { return hasRight("quellan"); }
    bool isChangeSharesHolder() const { return hasRight("changeSharesHolder"); }
    bool hasOrderService() const { return hasRight("orderService"); }
    bool hasMergeFuture() const { return hasRight("mergeFuture"); }
    bool checkTraderTradingAuthEnable() const { return hasRight("traderTradingAuthCheck"); }
    bool hasTraderTradingAuth() const { return hasRight("traderTradingAuth"); }
    bool hasKeyMonitorSecurityAuth() const { return hasRight("keyMonitorSecurity"); }
    bool hasPledgeAgreeRepurchase() const { return hasRight("pledgeAgreeRepurchase"); }
    bool hasSpotTrade() const { return hasRight("spotTrade"); }
    bool hasShenZhenRepoConfirmTrade() const { return hasRight("shenZhenRepoConfirmTrade"); }
    bool hasShangHaiRepoConfirmTrade() const { return hasRight("shangHaiRepoConfirmTrade"); }
    bool hasQuotationRepurchase() const { return hasRight("quotationRepurchase"); }
    bool hasFiccPledgeLoad() const { return hasRight("ficcPledgeLoad"); }
    bool hasFiccGenericPledgeRepo() const { return hasRight("ficcGenericPledgeRepo"); }
    bool hasFiccManualDeal() const { return hasRight("ficcManualDeal"); }
    bool hasFiccConsultDeal() const { return hasRight("ficcConsultDeal"); }
    bool hasFiccInquiryDeal() const { return hasRight("ficcInquiryDeal"); }
    bool hasFiccBiddingDeal() const { return hasRight("ficcBiddingDeal"); }
    bool hasFiccMatchDeal() const { return hasRight("ficcMatchDeal"); }
    bool hasNetVote() const { return hasRight("netVote"); }
    bool isAllowMoneyTransfer() const { return hasRight("moneyTransfer"); }
    bool hasTraderOfflineAutoOrder() const { return hasRight("traderOfflineAutoOrder"); }
    bool hasFundTransfer() const { return hasRight("fundTransfer"); }
    bool hasTraderRepurchase() const { return hasRight("traderRepurchase"); }
    bool hasStrategyOrderService() const { return hasRight("strategyOrderService"); }
    bool hasMeskClientAuth() const { return hasRight("meskClient"); }
    bool hasSotcTrade() const { return hasRight("sotcTrade"); }
    bool isShowWebIndex() const { return hasRight("showWebIndex"); }
    bool isAutoMonitor() const { return hasRight("autoMonitor"); }
    bool isHsAutoMonitor() const { return hasRight("hsAutoMonitor"); }
    // Dealer rights by number (0 is dealer maintenance).
    bool getDealerOpPermission(int right) const { return m_dealerRights.contains(right); }
    // Bits of the electronic-trading user kind.
    int getBraeUserType() const { return m_braeUserType; }
    // Whether now lies in the user's trading hours ("tradingHours" of the profile: [from, to] as HHMMSS).
    bool checkTradingAuthTimeValid() const;
    boost::shared_ptr<ttservice::CMeskAutoResetTimeData> getAutoResetData() const;
    bool hasTradeOp(int op) const { return m_tradeOps.contains(op); }

    // Trade types the profile grants, before switches and forced types.
    int profileTraderTypes() const { return m_profileTraderTypes; }
    // Whether the trade-type tab row offers a tab of `type`: the profile's "tradeTypeTabs" entry,
    // else whether the profile grants the trade type.
    bool showsTradeTypeTab(int type) const;
    int getTraderTypeSet() const { return m_traderTypeSet; }
    void setTraderTypeSet(int set, bool notify = true);
    bool hasSetTraderType(int type) const { return (m_traderTypeSet & type) == type && type != 0; }

    QVector<CAccountPtr> getAccountDatas() const { return m_accounts; }
    // Sample records of a set ("orders", "deals", "positions", "quotes", "commands", ...).
    QList<QVariantMap> sampleRecords(const QString& set) const { return m_records.value(set); }
    // The timed service events of the profile ("events"), in profile order.
    QVector<CServiceEvent> serviceEvents() const { return m_serviceEvents; }

    // --- User state (saved in the data folder) -----------------------------------
    // The version written into the user state.
    static constexpr int kStateVersion = 1;
    // Reads the state of this user from `dataDir`. A damaged file is set aside and
    // the last good copy or the defaults are used; `notice` then says which.
    void loadState(const QString& dataDir, QString* notice);
    // Writes the state atomically, keeping the previous file as the last good copy.
    bool saveToFile(QString* error = nullptr);
    QString saveToString() const;
    QString stateFile() const;
    QString dataDir() const { return m_dataDir; }

    QMap<int, CPanelGroupLayoutSetting>& layoutSettings() { return m_layouts; }
    CPanelGroupLayoutSetting& layoutSetting(int groupId) { return m_layouts[groupId]; }
    // Fills the group's record for `type` from the default layout of that type.
    void loadLayoutFromDefault(int groupId, int type);

    // Templates per trade type: name -> windows.
    QStringList getTypedTemplates(int type) const;
    bool saveLayoutToTemplate(int groupId, int type, const QString& name);
    bool loadLayoutFromTemplate(int groupId, int type, const QString& name);
    bool renameTemplate(int type, const QString& from, const QString& to);
    bool deleteTemplate(int type, const QString& name);
    std::optional<CTypedLayoutSetting> templateLayout(int type, const QString& name) const;

    // Settings the shell reads and writes in place.
    QVariant setting(const QString& key, const QVariant& fallback = QVariant()) const;
    void setSetting(const QString& key, const QVariant& value);

    // The settings' keys and defaults are those of the table (UserSettings.h).
    double configuredIntervalA() const;
    double configuredIntervalB() const;
    bool dragEnabled() const;
    void setDragEnabled(bool on);
    bool elementBuildFlag() const;

    // Always-shown map: per trade type, panel key -> shown; a missing key counts as shown.
    bool isAlwaysShown(int type, const QString& key) const;
    void setAlwaysShown(int type, const QString& key, bool shown);
    // The map of one trade type; asking for a type that has none gives it an empty one.
    QMap<QString, bool>& alwaysShownMap(int type) { return m_alwaysShown[type]; }
    bool hasAlwaysShownMap(int type) const { return m_alwaysShown.contains(type); }

    CMsgSetting getMsgSetting(int category) const;
    void setMsgSettingPopDialog(int index, bool pop);

    // Chosen codes per trade type.
    void appendSelectCode(int type, const QString& code);
    void removeSelectCode(int type, const QString& code);
    void clearSelectCode(int type);
    QSet<QString> getCodeSetByTradeType(int type) const { return m_selectCodes.value(type); }
    // Hedge expressions, changed in place by the shell.
    QSet<QString>& hedgeExpressions() { return m_hedgeExpressions; }

    // The user's own window records, applied at start when enabled.
    bool customLayoutEnabled() const;
    QMap<QString, CLayoutWindow>& customWindows() { return m_customWindows; }
    // The records of the quote panel group's floating windows.
    QVector<CPanelGroupLayoutSetting>& quoteGroupLayouts() { return m_quoteGroupLayouts; }
    // Panel key -> keep the floating window holding it on top.
    QMap<QString, bool> windowStickMap() const;

    // Scheduled restart: on or off, and times of day as HHMMSS texts.
    bool autoRestartEnabled() const;
    QStringList restartTimes() const;

    // Codes the repurchase dialog works on, and the stock and bond codes of the IPO dialog.
    QStringList repurchaseCollection() const;
    QStringList ipoStockCollection() const;
    QStringList ipoBondCollection() const;

Q_SIGNALS:
    void sigTraderTypeSetChanged(int set);
    void sigSendNoticeEvent(int, int, int, QString);

private:
    bool readProfile(const QJsonObject& root, const QString& file, CLoadError* error);
    void resetProfile();
    void resetState();
    QJsonObject stateToJson() const;
    bool stateFromJson(const QJsonObject& root, QStringList* problems);
    bool readStateFile(const QString& path, QString* reason, QStringList* dropped);
    void fillDefaultLayouts();

    QString m_profileName;
    bool m_sample = false;
    QString m_userName;
    QString m_displayName;
    int m_userType = USER_TYPE_TRADER;
    QString m_passwordHash;
    QSet<QString> m_rights;
    QSet<int> m_userAuths;
    QVariantMap m_settings; // profile defaults of the settings
    int m_profileTraderTypes = 0;
    QHash<int, bool> m_tradeTypeTabs;
    int m_traderTypeSet = 0;
    QVector<CAccountPtr> m_accounts;
    QMap<QString, QList<QVariantMap>> m_records;
    QVector<CServiceEvent> m_serviceEvents;

    QString m_dataDir;
    QMap<int, CPanelGroupLayoutSetting> m_layouts;
    QMap<int, QMap<QString, CTypedLayoutSetting>> m_templates;
    QVariantMap m_state; // the user's settings
    QMap<int, QMap<QString, bool>> m_alwaysShown;
    QMap<int, bool> m_msgPopDialog;
    QMap<int, QSet<QString>> m_selectCodes;
    QSet<QString> m_hedgeExpressions;
    QMap<QString, CLayoutWindow> m_customWindows;
    QVector<CPanelGroupLayoutSetting> m_quoteGroupLayouts;
    QSet<int> m_dealerRights;
    QSet<int> m_tradeOps;
    int m_braeUserType = 0;
    ttservice::CMeskAutoResetTimeData m_meskReset;
};

// A working copy of the parts of the user configuration that a management view edits
// before anything is applied: the trade-type management pop-up shows and edits this one.
class CASEMENT_PLATFORM_EXPORT CUserConfigShadow
{
public:
    // `discardEdits`: what was edited in the copy since the last call is dropped.
    void setTraderTypeSet(int set, bool discardEdits);
    int getTraderTypeSet() const { return m_traderTypeSet; }
    // Marks or clears one trade type in the copy.
    void setTraderType(int type, bool on);
    bool isEdited() const { return m_edited; }

private:
    int m_traderTypeSet = 0;
    bool m_edited = false;
};

class CASEMENT_PLATFORM_EXPORT CUserManager
{
public:
    CUserConfig* getUserConfig() { return &m_config; }
    CUserConfigShadow* getUserConfigShadow() { return &m_shadow; }
    // The user's custom texts by number (field 0 names the file orders); `fallback` when the
    // user has set none.
    QString getCustomField(int index, const QString& fallback) const;

private:
    CUserConfig m_config;
    CUserConfigShadow m_shadow;
};

CASEMENT_PLATFORM_EXPORT CUserConfig* getUserConfig();

// Default layouts; false when there is none.
class CASEMENT_PLATFORM_EXPORT CSyncUserConfig
{
public:
    bool getDefaultLayoutSetting(CPanelGroupLayoutSetting& record);
};

// The default windows of a trade type for the main group (the data-query view is 0x10000,
// the integrated view 0xc5dff); empty when there is none.
CTypedLayoutSetting defaultTypedLayout(int type);

// Rights for a trade type and for a trade operation; permission to execute commands.
CASEMENT_PLATFORM_EXPORT bool hasTradeTypeAuth(int type);
CASEMENT_PLATFORM_EXPORT bool hasTradeOpTypeAuth(int op);
CASEMENT_PLATFORM_EXPORT bool hasCommandExcuteAuth();
// Further rights the shell asks as free functions; each is a named right of the profile.
CASEMENT_PLATFORM_EXPORT bool hasGridStrategy();
CASEMENT_PLATFORM_EXPORT bool hasAccpeterExcuteCmdAuth();
CASEMENT_PLATFORM_EXPORT bool hasTraderShowPosition();
CASEMENT_PLATFORM_EXPORT bool hasAuthSignalGroup();
CASEMENT_PLATFORM_EXPORT bool hasIBankDownStreamInterfaceAuth();
CASEMENT_PLATFORM_EXPORT bool hasTraderOnlineIPO();
CASEMENT_PLATFORM_EXPORT bool hasShowComposeTradeType();
CASEMENT_PLATFORM_EXPORT bool hasShowFiccTradeTypeList();
// The tab tests of the trade-type tab row, one per tab (compose's is the named right above).
CASEMENT_PLATFORM_EXPORT bool hasShowStockTradeType();
CASEMENT_PLATFORM_EXPORT bool hasShowFutureTradeType();
CASEMENT_PLATFORM_EXPORT bool hasShowCreditTradeType();
CASEMENT_PLATFORM_EXPORT bool hasShowStockOptionTradeType();
CASEMENT_PLATFORM_EXPORT bool hasShowHGTTradeType();
CASEMENT_PLATFORM_EXPORT bool hasShowNeeqTradeType();
CASEMENT_PLATFORM_EXPORT bool hasShowOTCTradeType();
CASEMENT_PLATFORM_EXPORT bool hasShowFutureOptionTradeType();
CASEMENT_PLATFORM_EXPORT bool hasShowEtfTradeType();
CASEMENT_PLATFORM_EXPORT bool hasShowGoldTradeType();
CASEMENT_PLATFORM_EXPORT bool hasShowOuterTradeType();
CASEMENT_PLATFORM_EXPORT bool hasShowInterBankTradeType();
CASEMENT_PLATFORM_EXPORT bool hasShowPBFullTradeType();
CASEMENT_PLATFORM_EXPORT bool hasShowFiccTradeType();
CASEMENT_PLATFORM_EXPORT bool hasShowBrokerFinancingTradeType();
CASEMENT_PLATFORM_EXPORT bool hasShowLmtTradeType();
CASEMENT_PLATFORM_EXPORT bool hasShowUSTradeType();
CASEMENT_PLATFORM_EXPORT bool hasFastTradeType();
CASEMENT_PLATFORM_EXPORT bool hasTransferInputType();
CASEMENT_PLATFORM_EXPORT bool hasElectronicType();
CASEMENT_PLATFORM_EXPORT bool hasShowTOCTradeType();
CASEMENT_PLATFORM_EXPORT bool hasShowIRSTradeType();
CASEMENT_PLATFORM_EXPORT bool hasShowBTDTradeType();
CASEMENT_PLATFORM_EXPORT bool hasShowOffIpoTradeType();
CASEMENT_PLATFORM_EXPORT bool hasShowSecLendingTradeType();
CASEMENT_PLATFORM_EXPORT bool hasPortfolioTradeType();
CASEMENT_PLATFORM_EXPORT bool hasShowDigicoinTradeType();

// Broker types of the sample accounts, and the trade types each serves.
enum EBrokerType
{
    BROKER_TYPE_STOCK = 1,
    BROKER_TYPE_FUTURE = 2,
    BROKER_TYPE_CREDIT = 3,
    BROKER_TYPE_GOLD = 4,
    BROKER_TYPE_STOCK_OPTION = 5,
    BROKER_TYPE_OUTER = 6,
    BROKER_TYPE_INTERBANK = 7,
    BROKER_TYPE_OTC = 8,
    BROKER_TYPE_FICC = 9,
    BROKER_TYPE_HGT = 10,
    BROKER_TYPE_SGT = 11,
    BROKER_TYPE_OFF_IPO = 15006,
};
CASEMENT_PLATFORM_EXPORT bool isBrokerTypeMatchTradeType(int brokerType, int tradeType, int option = 0);
// The trade type whose order entry an account of the broker type trades in; NONE when unknown.
CASEMENT_PLATFORM_EXPORT ttservice::EVroTraderType getTraderTypeByBrokerType(int brokerType);

} // namespace TC
