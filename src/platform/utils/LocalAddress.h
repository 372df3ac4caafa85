#pragma once
// The local network identity that acknowledgements carry: the first address
// and hardware address of an interface that is up and not the loopback.

#include "platform/utils/Export.h"

#include <string>

namespace utils {

// `preferred` names an interface to take first; empty takes the first suitable one.
CASEMENT_PLATFORM_EXPORT std::string getLocalIpTool(const std::string& preferred);
CASEMENT_PLATFORM_EXPORT std::string getLocalMacTool(const std::string& preferred);

} // namespace utils
