#pragma once
// The column of trade-type tabs down the left side of a group window, with
// the navigation button on top. Clicks are reported by the button list as UI
// events that the window handles; the row keeps the user's commonly traded
// types: a tab outside that set carries a close box.

#include "core/Export.h"
#include "platform/data/TradeTypes.h"
#include "platform/dock/Dock.h"
#include "platform/widgets/BaseWidget.h"

#include <QMap>
#include <QVector>

namespace GK {
class CArrowButtonWidgetList;
}

namespace TC {

class CASEMENT_EXPORT CTradeTypeTabWidget : public GK::CWidgetList
{
    Q_OBJECT
public:
    CTradeTypeTabWidget(int unused, QWidget* parent);

    void setTradeType(ttservice::EVroTraderType type);
    ttservice::EVroTraderType tradeType() const { return m_tradeType; }
    void activeTradeType(int type);
    void signTradeType(int type);
    void signTradeType(int type, bool on);
    void delTradeType(int type);
    QVector<ttservice::EVroTraderType> getTraderTypes() const { return m_tabTypes; }
    void adjustButtonVisibleByTradeType();
    void setPanelGroupId(int id) { m_groupId = id; }
    int panelGroupId() const { return m_groupId; }
    bool buttonListContainsCursor() const;
    bool isNavButtonOpen() const;
    void setNavBtnState(bool checked);
    void setNavBtnEnable(bool enabled);
    GK::CArrowButtonWidgetList* buttonList() const { return m_buttons; }

    // The caption of a trade type's tab; empty for a type without one.
    static QString getTradeTypeTabName(int type);

protected:
    void createUi();
    void initTradeTypeSeq();
    bool isShowTradeType(int type) const;
    bool isCommonlyTrade(int type) const;
    void updateLength();

private:
    void addTab(int type, bool checked);
    GK::CArrowButtonWidgetList* m_buttons = nullptr;
    ttservice::EVroTraderType m_tradeType = ttservice::TRADER_TYPE_STOCK;
    int m_groupId = GK::ID_PANEL_GROUP_MAIN;
    QVector<ttservice::EVroTraderType> m_tabTypes;
};

} // namespace TC
