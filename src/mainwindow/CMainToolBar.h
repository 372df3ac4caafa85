#pragma once
// The tool bar across the top of every group window.

#include "core/Export.h"
#include "platform/data/TradeTypes.h"
#include "platform/widgets/BaseWidget.h"

class QLabel;

namespace TC {

class CASEMENT_EXPORT CMainToolBar : public GK::CBaseWidget
{
    Q_OBJECT
public:
    CMainToolBar(int height, int toolBarType, QWidget* parent);

    int panelGroupID() const { return m_groupId; }
    void setPanelGroupID(int id) { m_groupId = id; }
    // Kept for the panels that ask; the lock shows in the dock areas themselves.
    void setLayoutLocked(bool locked) { m_layoutLocked = locked; }
    bool layoutLocked() const { return m_layoutLocked; }
    void setTradeType(ttservice::EVroTraderType type);
    ttservice::EVroTraderType tradeType() const { return m_tradeType; }

private:
    int m_toolBarType;
    int m_groupId = -1;
    bool m_layoutLocked = false;
    ttservice::EVroTraderType m_tradeType = ttservice::TRADER_TYPE_STOCK;
    QLabel* m_title;
};

} // namespace TC
