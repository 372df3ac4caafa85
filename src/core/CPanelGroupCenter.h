#pragma once
// The copy delegate: the one stateless object through which every panel asks
// a group (by id, created when absent) for a copy of itself.

#include "core/Export.h"
#include "platform/panels/TradeDockableWidget.h"
#include "platform/utils/Singleton.h"

namespace TC {

class CASEMENT_EXPORT CPanelGroupCenter : public ICopyDelegate, public utils::CSingletonT<CPanelGroupCenter>
{
public:
    ITradeDockableWidget* acquireWidget(int groupID, const GK::CLayoutPage* page,
                                        ttservice::EVroTraderType tradeType) override;
};

} // namespace TC
