#pragma once
// What the quotes panels reach through their adaptor: a futures hedge pair that
// a quotes panel adds goes to the terminal's hedge manager, which tells every
// hedge panel.

#include "platform/panels/PanelQuoteAdaptor.h"

namespace TC {

class CPanelQuoteAdaptorImpl : public IPanelQuoteAdaptorImpl
{
public:
    void addFutureHedgeParamPair(const ttservice::CFutureHedgeParamPair& pair) override;
};

} // namespace TC
