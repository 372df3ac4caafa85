// The default arrangements, one per trade type, built into the program.

#include "platform/services/UserConfig.h"

#include "platform/utils/Log.h"

#include <QFile>
#include <QJsonDocument>

namespace TC {

namespace {

// The main panel group's id (GK::ID_PANEL_GROUP_MAIN).
constexpr int kMainGroupId = 0;

QString defaultLayoutPath(int type)
{
    return QStringLiteral(":/layouts/%1.json").arg(ttservice::traderTypeName(type));
}

// Every type with a default: the trade types, then the integrated view.
QVector<int> typesWithDefaults()
{
    QVector<int> types(ttservice::allTraderTypes.begin(), ttservice::allTraderTypes.end());
    types << ttservice::TRADER_TYPE_INTEGRATED;
    return types;
}

} // namespace

CTypedLayoutSetting defaultTypedLayout(int type)
{
    QFile file(defaultLayoutPath(type));
    if (!file.open(QIODevice::ReadOnly))
        return CTypedLayoutSetting();
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    QStringList problems;
    CTypedLayoutSetting layout = CTypedLayoutSetting::fromJson(doc.object(), &problems);
    if (!problems.isEmpty())
        TLOG_ERROR_S("Default layout %1%: %2%", file.fileName(), problems.join("; "));
    layout.tradeType = type;
    return layout;
}

bool CSyncUserConfig::getDefaultLayoutSetting(CPanelGroupLayoutSetting& record)
{
    CPanelGroupLayoutSetting out;
    out.groupId = kMainGroupId;
    for (int type : typesWithDefaults()) {
        CTypedLayoutSetting layout = defaultTypedLayout(type);
        if (!layout.windows.isEmpty())
            out.typedLayouts.insert(type, layout);
    }
    if (out.typedLayouts.isEmpty())
        return false;
    // Start on the first trade type the user holds.
    const int set = getUserConfig()->getTraderTypeSet();
    for (int type : ttservice::allTraderTypes)
        if ((set & type) == type) {
            out.tradeType = type;
            break;
        }
    record = out;
    return true;
}

void CUserConfig::loadLayoutFromDefault(int groupId, int type)
{
    CPanelGroupLayoutSetting& record = m_layouts[groupId];
    record.groupId = groupId;
    record.typedLayouts.insert(type, defaultTypedLayout(type));
}

} // namespace TC
