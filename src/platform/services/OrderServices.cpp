/*
 * Lists and cancels the running orders that the sample records describe, and keeps the black lists
 * per account. Both order managers work through a CRunningOrderSet, which subtracts the cancels it
 * has asked for from the records marked as running. The records themselves are not changed, so the
 * set's own list of cancelled keys is what keeps an order from being cancelled twice.
 */
#include "platform/services/OrderServices.h"

#include "platform/services/TradeClient.h"
#include "platform/services/UserConfig.h"
#include "platform/services/UserSettings.h"
#include "platform/utils/Log.h"

namespace TC {

namespace {

CBlackWhiteListService::AccountCodes accountCodes(const QVariant& value)
{
    CBlackWhiteListService::AccountCodes out;
    const QVariantMap map = value.toMap();
    for (auto it = map.begin(); it != map.end(); ++it)
        out.insert(it.key(), it.value().toStringList());
    return out;
}

} // namespace

QStringList CRunningOrderSet::runningKeys() const
{
    QStringList keys;
    for (const QVariantMap& record : getUserConfig()->sampleRecords(m_recordSet)) {
        // Records without a key are passed over, and a key found twice is listed once.
        const QString key = record.value("key").toString();
        if (record.value("running").toBool() && !key.isEmpty() && !m_cancelled.contains(key) &&
            !keys.contains(key))
            keys << key;
    }
    return keys;
}

int CRunningOrderSet::cancelAll(const QString& what)
{
    // The keys are taken before the loop, because each cancel adds to m_cancelled, which
    // runningKeys() reads. A second call skips the keys cancelled here.
    const QStringList keys = runningKeys();
    for (const QString& key : keys) {
        CTradeClient::cancelServiceOrder(what, key);
        m_cancelled << key;
    }
    TLOG_INFO("Order service: %1% running %2%(s) cancelled.", keys.size(), what);
    return keys.size();
}

COrderServiceManager* COrderServiceManager::instance()
{
    return utils::CSingletonT<COrderServiceManager>::instance();
}

COrderServiceMemoryManager* COrderServiceMemoryManager::instance()
{
    return utils::CSingletonT<COrderServiceMemoryManager>::instance();
}

CBlackWhiteListService* CBlackWhiteListService::instance()
{
    // Tested on every call, before the singleton is touched, so callers must be ready for null.
    if (!userSettings().blackWhiteList.fromProfile().isValid())
        return nullptr;
    return utils::CSingletonT<CBlackWhiteListService>::instance();
}

CBlackWhiteListService::CBlackWhiteListService()
{
    // The profile's lists are read only here, when the instance is made.
    const QVariantMap lists = userSettings().blackWhiteList.fromProfile().toMap();
    m_black = accountCodes(lists.value("black"));
    m_localBlack = accountCodes(lists.value("localBlack"));
}

void CBlackWhiteListService::setLocalBlackList(const QString& accountKey, const QStringList& codes)
{
    // Replaces the account's whole list rather than adding to it, and only in memory.
    m_localBlack.insert(accountKey, codes);
}

QVariantMap CBlackWhiteListService::toVariant(const AccountCodes& codes)
{
    QVariantMap out;
    for (auto it = codes.begin(); it != codes.end(); ++it)
        out.insert(it.key(), it.value());
    return out;
}

} // namespace TC
