#pragma once
// Decisions of a layout load that need no widget.

namespace TC {

// What decides the trade type a group shows in place of the stored one.
struct CLayoutUserKind
{
    bool portfolioRevolving = false;
    // A risk-typed or an approve-only user.
    bool riskOnly = false;
    int userType = 0;
    bool mergeFuture = false;
    // The user holds the Hong Kong connect type (0x80).
    bool hgtAuth = false;
};

// The trade type a group loads for the stored one: revolving users always see 0x20000,
// risk-only users 0x10000; user type 400 sees 0x1000 as stock, merged futures show futures
// options as futures, and 0x4000 becomes 0x80 for a user who holds 0x80.
int forcedTradeType(int stored, const CLayoutUserKind& user);

} // namespace TC
