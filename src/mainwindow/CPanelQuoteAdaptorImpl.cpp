/*
 * Passes a panel's hedge pair straight on to the shared hedge manager, keeping nothing itself.
 */
#include "mainwindow/CPanelQuoteAdaptorImpl.h"

#include "platform/services/Services.h"

namespace TC {

void CPanelQuoteAdaptorImpl::addFutureHedgeParamPair(const ttservice::CFutureHedgeParamPair& pair)
{
    CFutureHedgeManager::instance()->addParamPair(pair, true);
}

} // namespace TC
