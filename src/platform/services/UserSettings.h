#pragma once
// The user's settings, each declared once, here: its key, its type, its default and the
// rule its stored value must follow. The profile's "settings" give the defaults of a user,
// the user's own state keeps what the user changed; readers ask the setting, the settings
// dialog shows and writes it, and the checks of the profile and of the state take their
// rules from this table, in its order.

#include "platform/services/ProfileSchema.h"
#include "platform/utils/Export.h"
#include "platform/utils/JsonRule.h"

#include <QStringList>
#include <QVariant>
#include <QVector>

namespace TC {

namespace json = utils::json;

class CUserConfig;
class CUserSettings;

enum class ESettingKind
{
    USER,    // the profile's default, which the user's state overrides: checked in both
    PROFILE, // given by the profile only: checked there
    STATE,   // kept in the state by the terminal itself: read back as written
};

class CASEMENT_PLATFORM_EXPORT CSettingBase
{
public:
    CSettingBase(const CSettingBase&) = delete;
    CSettingBase& operator=(const CSettingBase&) = delete;

    // A family's key holds "%1": one setting for each of its names.
    const QString& key() const { return m_key; }
    const utils::json::CRule& rule() const { return m_rule; }
    ESettingKind kind() const { return m_kind; }
    bool isFamily() const { return m_key.contains(QLatin1String("%1")); }

protected:
    CSettingBase(CUserSettings* owner, const char* key, utils::json::CRule rule, ESettingKind kind);
    ~CSettingBase() = default;

    QString m_key;
    utils::json::CRule m_rule;
    ESettingKind m_kind;
};

// One setting of type T: bool, int, double, QString, QStringList, QVariantMap, QVariantList,
// or QVariant for a value taken as it stands.
template <typename T> class CASEMENT_PLATFORM_EXPORT CSetting : public CSettingBase
{
public:
    using CDefault = T (*)(const CUserConfig&);

    CSetting(CUserSettings* owner, const char* key, T fallback, utils::json::CRule rule,
             ESettingKind kind = ESettingKind::USER)
        : CSettingBase(owner, key, std::move(rule), kind), m_fallback(std::move(fallback))
    {}
    // A default that depends on the user (a right, the environment's theme).
    CSetting(CUserSettings* owner, const char* key, CDefault fallback, utils::json::CRule rule,
             ESettingKind kind = ESettingKind::USER)
        : CSettingBase(owner, key, std::move(rule), kind), m_computed(fallback)
    {}

    T fallback(const CUserConfig& config) const { return m_computed ? m_computed(config) : m_fallback; }
    T fallback() const;
    // What the user's state holds, else the profile's default, else the setting's own.
    T value() const;
    T value(const CUserConfig& config) const;
    // The stored value as it stands, the setting's default in its place when there is none.
    QVariant stored() const;
    // The profile's value alone; invalid when the profile has none.
    QVariant fromProfile() const;
    QVariant fromProfile(const CUserConfig& config) const;
    void setValue(const T& value) const;

private:
    T m_fallback{};
    CDefault m_computed = nullptr;
};

// A family of settings of one type, one for each name put in the key (a companion client's tag).
template <typename T> class CASEMENT_PLATFORM_EXPORT CSettingFamily : public CSettingBase
{
public:
    CSettingFamily(CUserSettings* owner, const char* key, T fallback)
        : CSettingBase(owner, key, utils::json::anyValue(), ESettingKind::STATE),
          m_fallback(std::move(fallback))
    {}
    T value(const QString& name) const;
    T value(const CUserConfig& config, const QString& name) const;
    // The stored value as it stands, `fallback` in its place when there is none.
    QVariant stored(const QString& name, const QVariant& fallback) const;
    void setValue(const QString& name, const T& value) const;

private:
    T m_fallback{};
};

// Made once, in the library. A setting of a container type (QVariantMap, QVariantList) would
// otherwise take the container's hidden visibility and stay out of the library's exports.
extern template class CASEMENT_PLATFORM_EXPORT CSetting<bool>;
extern template class CASEMENT_PLATFORM_EXPORT CSetting<int>;
extern template class CASEMENT_PLATFORM_EXPORT CSetting<double>;
extern template class CASEMENT_PLATFORM_EXPORT CSetting<QString>;
extern template class CASEMENT_PLATFORM_EXPORT CSetting<QStringList>;
extern template class CASEMENT_PLATFORM_EXPORT CSetting<QVariantMap>;
extern template class CASEMENT_PLATFORM_EXPORT CSetting<QVariantList>;
extern template class CASEMENT_PLATFORM_EXPORT CSetting<QVariant>;
extern template class CASEMENT_PLATFORM_EXPORT CSettingFamily<bool>;
extern template class CASEMENT_PLATFORM_EXPORT CSettingFamily<QString>;
extern template class CASEMENT_PLATFORM_EXPORT CSettingFamily<QVariant>;

class CASEMENT_PLATFORM_EXPORT CUserSettings
{
public:
    CUserSettings() = default;
    CUserSettings(const CUserSettings&) = delete;
    CUserSettings& operator=(const CUserSettings&) = delete;

    // Every setting, in the order declared below.
    const QVector<const CSettingBase*>& all() const { return m_all; }

    // Each setting registers itself as it is made, so the members below are the table.
    void add(const CSettingBase* setting) { m_all << setting; }

private:
    // Made before the settings, which register in it.
    QVector<const CSettingBase*> m_all;

public:
    // --- The user's own: the profile's defaults, overridden by the state ----------------
    CSetting<double> configuredIntervalA{this, "configuredIntervalA", 3.0, json::number(0, kMaxDelaySeconds)};
    CSetting<double> configuredIntervalB{this, "configuredIntervalB", 10.0,
                                         json::number(0, kMaxDelaySeconds)};
    CSetting<int> autoLockSeconds{this, "autoLockSeconds", 600, json::integer(1, kMaxDelaySeconds)};
    CSetting<QStringList> restartTimes{this, "restartTimes", {}, json::listOf(json::text())};
    CSetting<QVariant> futureHedgePairs{
        this, "futureHedgePairs", QVariant(),
        json::listOf(json::object(
            {{"first", json::text()}, {"second", json::text()}, {"ratio", json::number(-1e12, 1e12)}}))};
    CSetting<QVariantMap> shortcuts{this, "shortcuts", {}, json::mapOf(json::text())};
    CSetting<QVariantMap> windowStick{this, "windowStick", {}, json::mapOf(json::boolean())};
    CSetting<QVariantMap> riskWarningStamps{
        this, "riskWarningStamps", {}, json::mapOf(json::integer(0, 1e15))};
    CSetting<QString> theme{this, "theme", &environmentTheme, json::text()};
    CSetting<QString> passwordHash{this, "passwordHash", QString(), json::text()};
    CSetting<QString> customField0{this, "customField0", QStringLiteral("文件单"), json::text()};
    CSetting<int> segmentedFormat{this, "segmentedFormat", 0, json::integer()};
    CSetting<int> orderUiType{this, "orderUiType", 0, json::integer()};
    CSetting<int> customOrderTradeType{this, "customOrderTradeType", 1, json::integer()};
    CSetting<bool> dragEnabled{this, "dragEnabled", true, json::boolean()};
    CSetting<bool> elementBuildFlag{this, "elementBuildFlag", true, json::boolean()};
    CSetting<bool> autoRestart{this, "autoRestart", false, json::boolean()};
    CSetting<bool> customLayoutEnabled{this, "customLayoutEnabled", false, json::boolean()};
    CSetting<bool> hideModel{this, "hideModel", false, json::boolean()};
    CSetting<bool> showReservedMessage{this, "showReservedMessage", false, json::boolean()};
    CSetting<bool> startStrategyWithTradeClient{this, "startStrategyWithTradeClient", false, json::boolean()};
    CSetting<bool> settlePriceRate{this, "settlePriceRate", false, json::boolean()};
    CSetting<bool> adjustColumnWidth{this, "adjustColumnWidth", false, json::boolean()};
    CSetting<bool> autoLock{this, "autoLock", false, json::boolean()};
    CSetting<bool> confirmCancelOrder{this, "confirmCancelOrder", true, json::boolean()};
    CSetting<bool> stopLossWarning{this, "stopLossWarning", true, json::boolean()};
    CSetting<bool> showLastLogin{this, "showLastLogin", true, json::boolean()};
    CSetting<bool> navigationStyle{this, "navigationStyle", &navigationStyleRight, json::boolean()};
    CSetting<bool> navButtonChecked{this, "navButtonChecked", false, json::boolean()};
    CSetting<bool> navWidgetLocked{this, "navWidgetLocked", false, json::boolean()};
    CSetting<bool> transferSigned{this, "transferSigned", false, json::boolean()};

    // --- Given by the profile -----------------------------------------------------------
    CSetting<QVariantList> tradingHours{
        this, "tradingHours", {}, json::listOf(json::integer(0, 240000)), ESettingKind::PROFILE};
    CSetting<QStringList> repurchaseCodes{
        this, "repurchaseCodes", {}, json::listOf(json::text()), ESettingKind::PROFILE};
    CSetting<QStringList> ipoStockCodes{
        this, "ipoStockCodes", {}, json::listOf(json::text()), ESettingKind::PROFILE};
    CSetting<QStringList> ipoBondCodes{
        this, "ipoBondCodes", {}, json::listOf(json::text()), ESettingKind::PROFILE};
    CSetting<QVariant> quoteServersConnected{this, "quoteServersConnected", QVariant(),
                                             json::integer(0, 1000), ESettingKind::PROFILE};
    CSetting<bool> algoRightsFailed{this, "algoRightsFailed", false, json::boolean(), ESettingKind::PROFILE};
    CSetting<QVariantMap> lastLogin{this,
                                    "lastLogin",
                                    {},
                                    json::object({{"time", json::text()},
                                                  {"ip", json::text()},
                                                  {"mac", json::text()},
                                                  {"restart", json::boolean()},
                                                  {"messages", json::listOf(json::text())}}),
                                    ESettingKind::PROFILE};
    CSetting<QVariantMap> messages{this,
                                   "messages",
                                   {},
                                   json::mapOf(json::object({{"popDialog", json::boolean()},
                                                             {"twinkle", json::boolean()},
                                                             {"sound", json::boolean()},
                                                             {"popupSeconds", json::integer(0, 3600)}})),
                                   ESettingKind::PROFILE};
    CSetting<QVariantMap> update{
        this,
        "update",
        {},
        json::object({{"need", json::boolean()}, {"force", json::boolean()}, {"version", json::text()}}),
        ESettingKind::PROFILE};
    // Read from the profile; the navigation bar's choice of servers is written to the state.
    CSetting<QVariantMap> quoteServers{this,
                                       "quoteServers",
                                       {},
                                       json::object({{"first", json::mapOf(json::integer())},
                                                     {"second", json::mapOf(json::integer())},
                                                     {"wholeQuoteLevel", json::integer(0, 100)},
                                                     {"popSelectOnDisconnect", json::boolean()}}),
                                       ESettingKind::PROFILE};
    CSetting<QVariant> blackWhiteList{this, "blackWhiteList", QVariant(),
                                      json::object({{"black", json::mapOf(json::listOf(json::text()))},
                                                    {"localBlack", json::mapOf(json::listOf(json::text()))}}),
                                      ESettingKind::PROFILE};

    // --- Kept by the terminal in the state ---------------------------------------------
    CSetting<QVariant> accountBlackMap{this, "accountBlackMap", QVariant(), json::anyValue(),
                                       ESettingKind::STATE};
    CSetting<QVariant> accountLocalBlackList{this, "accountLocalBlackList", QVariant(), json::anyValue(),
                                             ESettingKind::STATE};
    CSettingFamily<QString> clientProgramPath{this, "clients/%1/programPath", QString()};
    CSettingFamily<bool> clientShowLogin{this, "clients/%1/showLogin", true};
    CSettingFamily<QString> clientVersion{this, "clients/%1/version", QString()};
    CSettingFamily<QVariant> clientStartWithTradeClient{this, "clients/%1/startWithTradeClient", QVariant()};
    CSettingFamily<QString> customFields{this, "customField%1", QString()};

private:
    static QString environmentTheme(const CUserConfig& config);
    static bool navigationStyleRight(const CUserConfig& config);
};

// The table; it lives as long as the process.
CASEMENT_PLATFORM_EXPORT const CUserSettings& userSettings();

} // namespace TC
