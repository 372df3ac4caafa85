#pragma once
// Short forms of the module switches that the shell's rules ask, and of the rights
// that several rules ask together. Each switch name begins with its catalog
// ("mdl_auth_…" is in "mdl_auth"), so each catalog has its own form, and every
// form asks the switches anew: nothing here is cached.

#include "platform/services/Environment.h"
#include "platform/services/UserConfig.h"

namespace TC {

inline bool moduleOn(const char* catalog, const char* name)
{
    return luawrapper::LuaModuleCtrl::checkModule(catalog, name);
}

inline bool authOn(const char* name)
{
    return moduleOn("mdl_auth", name);
}

inline bool orderOn(const char* name)
{
    return moduleOn("mdl_order", name);
}

inline bool algOn(const char* name)
{
    return moduleOn("mdl_alg", name);
}

inline bool riskOn(const char* name)
{
    return moduleOn("mdl_risk", name);
}

inline bool tradeTypeOn(const char* name)
{
    return moduleOn("mdl_tradetype", name);
}

// While on, the NEEQ trade type is named "全国股转" instead of "北证/股转", in its tab and in the
// menus alike.
inline bool bjMergeStockOn()
{
    return authOn("mdl_auth_bj_merge_stock");
}

// A broker's terminal for its clients: several panels and rows step back for it.
inline bool isPbBroker()
{
    return authOn("mdl_auth_pb_broker");
}

// Whether the user may deal fixed-income bonds in any of the four ways.
inline bool anyFiccDeal()
{
    CUserConfig* user = getUserConfig();
    return user->hasFiccManualDeal() || user->hasFiccConsultDeal() || user->hasFiccInquiryDeal() ||
           user->hasFiccBiddingDeal();
}

} // namespace TC
