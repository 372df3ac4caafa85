#pragma once
// Closing positions without any panel: the close requests of the trade
// service. There is no trading back end, so each request is written to the
// log and kept, in order, for whoever wants to see what was asked.

#include "platform/data/TradeTypes.h"
#include "platform/panels/PanelTypes.h"
#include "platform/utils/Export.h"
#include "platform/utils/Singleton.h"

#include <QStringList>
#include <QVector>

namespace TC {

class CASEMENT_PLATFORM_EXPORT COrderClient
{
public:
    // The one order client; created on first use.
    static COrderClient* instance();

    void orderClose(ttservice::EVroTraderType type, TC::CPositionParam& position, bool quick);
    void orderCloseBatch(ttservice::EVroTraderType type, QVector<TC::CPositionParam> positions, bool quick);
    QStringList requests() const { return m_requests; }

private:
    void record(const QString& request);
    QStringList m_requests;
};

} // namespace TC
