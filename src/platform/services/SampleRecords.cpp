#include "platform/services/SampleRecords.h"

#include "platform/data/TradeTypes.h"

#include <QHash>

namespace TC {

int tradeTypeFromValue(const QVariant& value)
{
    // A number is the type itself; a text is a type's name, even when it reads as a number.
    if (value.type() != QVariant::String) {
        bool isNumber = false;
        const int number = value.toInt(&isNumber);
        if (isNumber)
            return number;
    }
    // Every type has a name, those outside the 28 of the canonical walk too. Panels read this
    // for each record at each rebuild, so the names are gathered once.
    static const QHash<QString, int> byName = [] {
        QHash<QString, int> names;
        for (const ttservice::CTradeTypeRow& row : ttservice::kTradeTypes)
            names.insert(QString::fromLatin1(row.name), row.type);
        return names;
    }();
    return byName.value(value.toString(), 0);
}

namespace {
void fillData(ttservice::IData& data, const QVariantMap& record)
{
    data.key = record.value("key").toString().toStdString();
    data.fields = record;
}

// A volume as the orders table shows it ("10,000"); 0 when the field is missing or no number.
long long volumeOf(const QVariantMap& record, const char* field)
{
    return record.value(QString::fromUtf8(field)).toString().remove(QLatin1Char(',')).trimmed().toLongLong();
}
} // namespace

ttservice::COrderCommandPtr commandFromRecord(const QVariantMap& record)
{
    auto command = boost::make_shared<ttservice::COrderCommand>();
    fillData(*command, record);
    command->commandId = record.value("commandId").toInt();
    if (command->key.empty())
        command->key = std::to_string(command->commandId);
    command->traderType = tradeTypeFromValue(record.value("tradeType"));
    for (const QVariant& account : record.value("accounts").toList())
        command->accountKeys.push_back(account.toString().toStdString());
    command->instrument = record.value("instrument").toString();
    command->operation = record.value("operation").toInt();
    command->volume = record.value("volume").toDouble();
    command->price = record.value("price").toDouble();
    if (!command->instrument.isEmpty()) {
        ttservice::CCodeOrderParam code;
        code.operationType = ttservice::EOperationType(command->operation);
        code.market = record.value("market").toString().toStdString();
        code.code = command->instrument.toStdString();
        command->codeParams.push_back(code);
    }
    return command;
}

ttservice::COrderDetailPtr orderFromRecord(const QVariantMap& record)
{
    auto order = boost::make_shared<ttservice::COrderDetail>();
    fillData(*order, record);
    order->accountKey = record.value("account").toString().toStdString();
    order->traderType = tradeTypeFromValue(record.value("tradeType"));
    order->running = record.value("running").toBool();
    // What the cancel question names: the fields the orders table shows for the same order.
    order->stockName = record.value(QStringLiteral("证券名称")).toString().toStdString();
    order->operationName = record.value(QStringLiteral("方向")).toString().toStdString();
    order->remainingVolume = qMax(0LL, volumeOf(record, "委托数量") - volumeOf(record, "成交数量"));
    return order;
}

} // namespace TC
