#pragma once
// How the quotes panels reach what lies outside the panels: the shell installs
// an implementation at start, and a panel that adds a futures hedge pair hands
// it over through the adaptor.

#include "platform/data/Records.h"
#include "platform/utils/Export.h"
#include "platform/utils/Singleton.h"

namespace TC {

// Implemented by the shell.
class IPanelQuoteAdaptorImpl
{
public:
    virtual ~IPanelQuoteAdaptorImpl() = default;
    // Adds a futures hedge pair to the terminal's hedge pairs.
    virtual void addFutureHedgeParamPair(const ttservice::CFutureHedgeParamPair& pair) = 0;
};

class CASEMENT_PLATFORM_EXPORT CPanelQuoteAdaptor
{
public:
    static CPanelQuoteAdaptor* instance();
    // Takes the implementation for the rest of the run; the caller keeps it alive.
    void setImpl(IPanelQuoteAdaptorImpl* impl) { m_impl = impl; }
    IPanelQuoteAdaptorImpl* impl() const { return m_impl; }
    // Hands the pair to the implementation; false when none is installed.
    bool addFutureHedgeParamPair(const ttservice::CFutureHedgeParamPair& pair);

private:
    IPanelQuoteAdaptorImpl* m_impl = nullptr;
};

} // namespace TC
