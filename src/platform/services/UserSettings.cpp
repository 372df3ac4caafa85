/*
 * Turns the entries of one shared settings table into typed reads and writes on a user
 * configuration. A read works out the entry's fallback, passes key and fallback to the
 * configuration's `setting()`, and converts the returned QVariant to the entry's type; a write
 * wraps the value in a QVariant and passes it to `setSetting()`. The table entries hold keys and
 * rules, while the values stay in the configuration. Overloads without a configuration use the one
 * from `getUserConfig()`, and the CUserConfig readers pass `*this`, so they also work on another
 * instance.
 */
#include "platform/services/UserSettings.h"

#include "platform/services/Environment.h"
#include "platform/services/UserConfig.h"

namespace TC {

namespace {

// Conversion doesn't report failure: text such as "abc" read as an int gives 0, not the setting's
// fallback. A type without a branch of its own ends in `toList()`, so it needs one here.
template <typename T> T converted(const QVariant& value)
{
    if constexpr (std::is_same_v<T, QVariant>)
        return value;
    else if constexpr (std::is_same_v<T, bool>)
        return value.toBool();
    else if constexpr (std::is_same_v<T, int>)
        return value.toInt();
    else if constexpr (std::is_same_v<T, double>)
        return value.toDouble();
    else if constexpr (std::is_same_v<T, QString>)
        return value.toString();
    else if constexpr (std::is_same_v<T, QStringList>)
        return value.toStringList();
    else if constexpr (std::is_same_v<T, QVariantMap>)
        return value.toMap();
    else
        return value.toList();
}

} // namespace

CSettingBase::CSettingBase(CUserSettings* owner, const char* key, utils::json::CRule rule, ESettingKind kind)
    : m_key(QString::fromLatin1(key)), m_rule(std::move(rule)), m_kind(kind)
{
    // Registers the entry by address while only its base part is built, so `add()` can't use
    // members of the derived class, and the entry must stay at this address.
    owner->add(this);
}

template <typename T> T CSetting<T>::fallback() const
{
    return fallback(*getUserConfig());
}

template <typename T> T CSetting<T>::value() const
{
    return value(*getUserConfig());
}

template <typename T> T CSetting<T>::value(const CUserConfig& config) const
{
    // The fallback is computed on each read, even when the user has a value of their own.
    return converted<T>(config.setting(m_key, QVariant::fromValue(fallback(config))));
}

template <typename T> QVariant CSetting<T>::stored() const
{
    return getUserConfig()->setting(m_key, QVariant::fromValue(fallback()));
}

template <typename T> QVariant CSetting<T>::fromProfile() const
{
    return fromProfile(*getUserConfig());
}

template <typename T> QVariant CSetting<T>::fromProfile(const CUserConfig& config) const
{
    // Skips the user's own state and does no conversion; the result is an invalid QVariant when
    // the profile lacks the key.
    return config.profileValue(m_key);
}

template <typename T> void CSetting<T>::setValue(const T& value) const
{
    getUserConfig()->setSetting(m_key, QVariant::fromValue(value));
}

template <typename T> T CSettingFamily<T>::value(const QString& name) const
{
    return value(*getUserConfig(), name);
}

template <typename T> T CSettingFamily<T>::value(const CUserConfig& config, const QString& name) const
{
    // The name replaces the place marker in the key: "x/%1" with "a" reads "x/a". All names share
    // one fallback.
    return converted<T>(config.setting(m_key.arg(name), QVariant::fromValue(m_fallback)));
}

template <typename T> QVariant CSettingFamily<T>::stored(const QString& name, const QVariant& fallback) const
{
    return getUserConfig()->setting(m_key.arg(name), fallback);
}

template <typename T> void CSettingFamily<T>::setValue(const QString& name, const T& value) const
{
    getUserConfig()->setSetting(m_key.arg(name), QVariant::fromValue(value));
}

// The template bodies are visible only here, so other sources can link only to the types listed; a
// new value type needs a line here too.
template class CSetting<bool>;
template class CSetting<int>;
template class CSetting<double>;
template class CSetting<QString>;
template class CSetting<QStringList>;
template class CSetting<QVariantMap>;
template class CSetting<QVariantList>;
template class CSetting<QVariant>;
template class CSettingFamily<bool>;
template class CSettingFamily<QString>;
template class CSettingFamily<QVariant>;

QString CUserSettings::environmentTheme(const CUserConfig&)
{
    return getConfig()->theme();
}

bool CUserSettings::navigationStyleRight(const CUserConfig& config)
{
    return config.hasRight("navigationStyle");
}

// The user configuration's own readers of its settings.

bool CUserConfig::isNavigationStyle() const
{
    return userSettings().navigationStyle.value(*this);
}

double CUserConfig::configuredIntervalA() const
{
    return userSettings().configuredIntervalA.value(*this);
}

double CUserConfig::configuredIntervalB() const
{
    return userSettings().configuredIntervalB.value(*this);
}

bool CUserConfig::dragEnabled() const
{
    return userSettings().dragEnabled.value(*this);
}

void CUserConfig::setDragEnabled(bool on)
{
    // Writes to this object; the entry's `setValue()` would write to the shared configuration
    // instead.
    setSetting(userSettings().dragEnabled.key(), on);
}

bool CUserConfig::elementBuildFlag() const
{
    return userSettings().elementBuildFlag.value(*this);
}

bool CUserConfig::customLayoutEnabled() const
{
    return userSettings().customLayoutEnabled.value(*this);
}

bool CUserConfig::autoRestartEnabled() const
{
    return userSettings().autoRestart.value(*this);
}

QStringList CUserConfig::restartTimes() const
{
    return userSettings().restartTimes.value(*this);
}

QStringList CUserConfig::repurchaseCollection() const
{
    return userSettings().repurchaseCodes.value(*this);
}

QStringList CUserConfig::ipoStockCollection() const
{
    return userSettings().ipoStockCodes.value(*this);
}

QStringList CUserConfig::ipoBondCollection() const
{
    return userSettings().ipoBondCodes.value(*this);
}

QMap<QString, bool> CUserConfig::windowStickMap() const
{
    // Builds a separate map, so changing it doesn't alter the setting. For text values, "false",
    // "0" and empty text give false, other text true.
    QMap<QString, bool> stick;
    const QVariantMap stored = userSettings().windowStick.value(*this);
    for (auto it = stored.begin(); it != stored.end(); ++it)
        stick.insert(it.key(), it.value().toBool());
    return stick;
}

const CUserSettings& userSettings()
{
    // Built on the first call, which avoids depending on the initialisation order of statics in
    // other sources.
    static const CUserSettings table;
    return table;
}

} // namespace TC
