#include "platform/services/UserSettings.h"

#include "platform/services/Environment.h"
#include "platform/services/UserConfig.h"

namespace TC {

CSettingBase::CSettingBase(CUserSettings* owner, const char* key, utils::json::CRule rule, ESettingKind kind)
    : m_key(QString::fromLatin1(key)), m_rule(std::move(rule)), m_kind(kind)
{
    owner->add(this);
}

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
    QMap<QString, bool> stick;
    const QVariantMap stored = userSettings().windowStick.value(*this);
    for (auto it = stored.begin(); it != stored.end(); ++it)
        stick.insert(it.key(), it.value().toBool());
    return stick;
}

const CUserSettings& userSettings()
{
    static const CUserSettings table;
    return table;
}

} // namespace TC
