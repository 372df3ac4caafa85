#pragma once
// Stored layouts: per panel group, per trade type, the windows of the group
// with their geometry, parameters and dock trees.

#include "platform/dock/LayoutTree.h"

#include <QJsonObject>
#include <QMap>
#include <QRect>
#include <QString>
#include <QVector>

namespace TC {

// One stored window.
class CLayoutWindow
{
public:
    virtual ~CLayoutWindow() = default;

    bool shown = true;
    bool isMainWindow = false;
    int screen = 0;
    bool maximized = false;
    QString windowName;
    QString navParam;
    QString frameParam;
    QRect geometry;
    // The stored dock tree; shared and immutable, so copies of a record share nothing mutable.
    GK::CLayoutTreePtr dockElement;

    // Replaces the tree (takes ownership).
    void setDockElement(std::unique_ptr<GK::ILayoutElement> tree) { dockElement = std::move(tree); }
    const GK::ILayoutElement* tree() const { return dockElement.get(); }

    QJsonObject toJson() const;
    static CLayoutWindow fromJson(const QJsonObject& json, QStringList* problems = nullptr);
    bool operator==(const CLayoutWindow& o) const;
};

class CTypedLayoutSetting
{
public:
    int tradeType = 0;
    QVector<CLayoutWindow> windows;

    QJsonObject toJson() const;
    static CTypedLayoutSetting fromJson(const QJsonObject& json, QStringList* problems = nullptr);
    bool operator==(const CTypedLayoutSetting& o) const
    {
        return tradeType == o.tradeType && windows == o.windows;
    }
};

class CPanelGroupLayoutSetting
{
public:
    int groupId = 0;
    int tradeType = 0x1;
    QMap<int, CTypedLayoutSetting> typedLayouts;
    QVector<CLayoutWindow> quoteWindows;
    QVector<CLayoutWindow> positionWindows; // model-terminal windows
    int dataQueryReturnType = 0;
    QString mainFrameParam;

    QJsonObject toJson() const;
    static CPanelGroupLayoutSetting fromJson(const QJsonObject& json, QStringList* problems = nullptr);
    bool operator==(const CPanelGroupLayoutSetting& o) const;
};

} // namespace TC
