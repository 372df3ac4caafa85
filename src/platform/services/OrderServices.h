#pragma once
// Small in-process order services that the terminal stops when it ends: the
// model orders of the order service manager, the orders that the memory
// service runs, and the black and white list service. Their orders are the
// profile's sample records ("modelOrders", "memoryOrders"); a cancel goes to
// the trade service, which logs and keeps the request.

#include "platform/utils/Export.h"
#include "platform/utils/Singleton.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace TC {

// A set of orders of one service: the keys of those running, and the cancels asked.
class CASEMENT_PLATFORM_EXPORT CRunningOrderSet
{
public:
    explicit CRunningOrderSet(QString recordSet) : m_recordSet(std::move(recordSet)) {}
    QStringList runningKeys() const;
    // Cancels every running order through the trade service; returns how many.
    int cancelAll(const QString& what);
    QStringList cancelledKeys() const { return m_cancelled; }

private:
    QString m_recordSet;
    QStringList m_cancelled;
};

// Model orders started from the order-service dialogs.
class CASEMENT_PLATFORM_EXPORT COrderServiceManager
{
public:
    static COrderServiceManager* instance();
    QStringList runningModelOrders() const { return m_orders.runningKeys(); }
    int cancelAllRunningModelOrders() { return m_orders.cancelAll(QStringLiteral("model order")); }
    QStringList cancelledModelOrders() const { return m_orders.cancelledKeys(); }

private:
    CRunningOrderSet m_orders{QStringLiteral("modelOrders")};
};

// Orders that the client itself runs from memory (conditions, splits).
class CASEMENT_PLATFORM_EXPORT COrderServiceMemoryManager
{
public:
    static COrderServiceMemoryManager* instance();
    int cancelAllRunningOrders() { return m_orders.cancelAll(QStringLiteral("memory order")); }
    QStringList cancelledOrders() const { return m_orders.cancelledKeys(); }

private:
    CRunningOrderSet m_orders{QStringLiteral("memoryOrders")};
};

// Per account, the codes the user may not trade: the black map from the server and
// the local black list the user keeps. The service exists only when the profile
// has a "blackWhiteList" setting.
class CASEMENT_PLATFORM_EXPORT CBlackWhiteListService
{
public:
    using AccountCodes = QMap<QString, QStringList>;
    // Null when the user has no such service.
    static CBlackWhiteListService* instance();
    AccountCodes getAccountKey2BlackMap() const { return m_black; }
    AccountCodes getAccountKey2LocalBlackList() const { return m_localBlack; }
    void setLocalBlackList(const QString& accountKey, const QStringList& codes);

    static QVariantMap toVariant(const AccountCodes& codes);

private:
    CBlackWhiteListService();
    friend class utils::CSingletonT<CBlackWhiteListService>;
    AccountCodes m_black;
    AccountCodes m_localBlack;
};

} // namespace TC
