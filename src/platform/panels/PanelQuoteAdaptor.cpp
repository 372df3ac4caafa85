/*
 * Passes a futures hedge pair on to the installed implementation, or returns false and keeps
 * nothing when none is set.
 */
#include "platform/panels/PanelQuoteAdaptor.h"

namespace TC {

CPanelQuoteAdaptor* CPanelQuoteAdaptor::instance()
{
    return utils::CSingletonT<CPanelQuoteAdaptor>::instance();
}

bool CPanelQuoteAdaptor::addFutureHedgeParamPair(const ttservice::CFutureHedgeParamPair& pair)
{
    if (!m_impl)
        return false;
    m_impl->addFutureHedgeParamPair(pair);
    return true;
}

} // namespace TC
