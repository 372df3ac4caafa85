/*
 * Converts layout records to JSON and back, from a panel group down through its trade types to
 * single windows and their dock trees. Writing goes through toJson at each level; reading goes
 * through fromJson, which replaces missing or unusable values with defaults instead of failing.
 * The `problems` list is handed down the whole way so that nested readers can add to it, and it
 * may be null. The comparison operators work on content, dock trees included.
 */
#include "platform/services/LayoutRecords.h"

#include <QJsonArray>

namespace TC {

namespace {

// Geometry beyond this is not a window of any screen.
constexpr int kMaxCoordinate = 100000;
// The limit holds for each list that is read, not for a group as a whole; writing does not apply
// it.
constexpr int kMaxWindows = 64;

QJsonArray rectToJson(const QRect& r)
{
    return QJsonArray{r.x(), r.y(), r.width(), r.height()};
}

// Gives a null rectangle for a value that is not a list of four or whose numbers are out of range.
// [10, 20, 0, 300] has the right length but no width, so it comes back as QRect().
QRect rectFromJson(const QJsonValue& value)
{
    const QJsonArray a = value.toArray();
    if (a.size() != 4)
        return QRect();
    const QRect r(a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt());
    // Positions may be negative, as on a screen left of the primary one; sizes may not.
    auto sane = [](int v) { return v > -kMaxCoordinate && v < kMaxCoordinate; };
    if (!sane(r.x()) || !sane(r.y()) || r.width() <= 0 || r.height() <= 0 || r.width() > kMaxCoordinate ||
        r.height() > kMaxCoordinate)
        return QRect();
    return r;
}

template <typename Record> QJsonArray listToJson(const QVector<Record>& list)
{
    QJsonArray out;
    for (const Record& r : list)
        out.append(r.toJson());
    return out;
}

QVector<CLayoutWindow> windowsFromJson(const QJsonValue& value, QStringList* problems)
{
    QVector<CLayoutWindow> out;
    const QJsonArray windows = value.toArray();
    for (const QJsonValue& w : windows) {
        // Entries after the 64th are dropped without a word in `problems`; the first 64 are kept
        // in their order.
        if (out.size() >= kMaxWindows)
            break;
        out << CLayoutWindow::fromJson(w.toObject(), problems);
    }
    return out;
}

} // namespace

QJsonObject CLayoutWindow::toJson() const
{
    QJsonObject o{{"shown", shown},      {"main", isMainWindow},
                  {"screen", screen},    {"maximized", maximized},
                  {"name", windowName},  {"nav", navParam},
                  {"frame", frameParam}, {"geometry", rectToJson(geometry)}};
    // A window without a tree gets no "tree" key at all, and fromJson tests for that key to leave
    // dockElement null.
    if (dockElement)
        o.insert("tree", dockElement->toJson());
    return o;
}

CLayoutWindow CLayoutWindow::fromJson(const QJsonObject& json, QStringList* problems)
{
    CLayoutWindow w;
    // A record that does not say whether it is shown counts as shown, like a newly made window.
    w.shown = json.value("shown").toBool(true);
    w.isMainWindow = json.value("main").toBool();
    // Out-of-range screens are moved to the nearest bound: -5 becomes -1 and 200 becomes 64.
    w.screen = qBound(-1, json.value("screen").toInt(), 64);
    w.maximized = json.value("maximized").toBool();
    w.windowName = json.value("name").toString();
    w.navParam = json.value("nav").toString();
    w.frameParam = json.value("frame").toString();
    w.geometry = rectFromJson(json.value("geometry"));
    if (json.contains("tree"))
        w.setDockElement(GK::ILayoutElement::fromJson(json.value("tree").toObject(), problems));
    return w;
}

bool CLayoutWindow::operator==(const CLayoutWindow& o) const
{
    // Trees are compared by content, since equal records read separately hold different pointers.
    // Two absent trees are equal; one absent and one present are not. The null tests also guard
    // the dereference.
    const bool sameTree = (!dockElement && !o.dockElement) ||
                          (dockElement && o.dockElement && dockElement->equals(*o.dockElement));
    return shown == o.shown && isMainWindow == o.isMainWindow && screen == o.screen &&
           maximized == o.maximized && windowName == o.windowName && navParam == o.navParam &&
           frameParam == o.frameParam && geometry == o.geometry && sameTree;
}

QJsonObject CTypedLayoutSetting::toJson() const
{
    return QJsonObject{{"tradeType", tradeType}, {"windows", listToJson(windows)}};
}

CTypedLayoutSetting CTypedLayoutSetting::fromJson(const QJsonObject& json, QStringList* problems)
{
    CTypedLayoutSetting s;
    s.tradeType = json.value("tradeType").toInt();
    s.windows = windowsFromJson(json.value("windows"), problems);
    return s;
}

QJsonObject CPanelGroupLayoutSetting::toJson() const
{
    QJsonObject typed;
    // The map key becomes a decimal string, so trade type 0x1 is written under "1".
    for (auto it = typedLayouts.begin(); it != typedLayouts.end(); ++it)
        typed.insert(QString::number(it.key()), it.value().toJson());
    return QJsonObject{{"groupId", groupId},
                       {"tradeType", tradeType},
                       {"typed", typed},
                       {"quoteWindows", listToJson(quoteWindows)},
                       {"positionWindows", listToJson(positionWindows)},
                       {"dataQueryReturnType", dataQueryReturnType},
                       {"mainFrameParam", mainFrameParam}};
}

CPanelGroupLayoutSetting CPanelGroupLayoutSetting::fromJson(const QJsonObject& json, QStringList* problems)
{
    CPanelGroupLayoutSetting s;
    s.groupId = json.value("groupId").toInt();
    s.tradeType = json.value("tradeType").toInt(0x1);
    const QJsonObject typed = json.value("typed").toObject();
    for (auto it = typed.begin(); it != typed.end(); ++it) {
        bool ok = false;
        // Keys are read as decimal, matching toJson: "16" gives 16, while "0x10" fails and sets ok
        // to false.
        const int type = it.key().toInt(&ok);
        // One unreadable key costs only its own layout; the loop goes on with the others.
        if (!ok) {
            if (problems)
                *problems << QStringLiteral("a layout for the unknown trade type \"%1\"").arg(it.key());
            continue;
        }
        // The map key comes from the JSON key; the tradeType inside the entry is read on its own
        // and not compared with it.
        s.typedLayouts.insert(type, CTypedLayoutSetting::fromJson(it.value().toObject(), problems));
    }
    s.quoteWindows = windowsFromJson(json.value("quoteWindows"), problems);
    s.positionWindows = windowsFromJson(json.value("positionWindows"), problems);
    s.dataQueryReturnType = json.value("dataQueryReturnType").toInt();
    s.mainFrameParam = json.value("mainFrameParam").toString();
    return s;
}

bool CPanelGroupLayoutSetting::operator==(const CPanelGroupLayoutSetting& o) const
{
    return groupId == o.groupId && tradeType == o.tradeType && typedLayouts == o.typedLayouts &&
           quoteWindows == o.quoteWindows && positionWindows == o.positionWindows &&
           dataQueryReturnType == o.dataQueryReturnType && mainFrameParam == o.mainFrameParam;
}

} // namespace TC
