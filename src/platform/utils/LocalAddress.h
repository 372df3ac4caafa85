#pragma once
// The local network identity that acknowledgements carry: the first address
// and hardware address of an interface that is up and not the loopback.

#include <string>

namespace utils {

// `preferred` names an interface to take first; empty takes the first suitable one.
std::string getLocalIpTool(const std::string& preferred);
std::string getLocalMacTool(const std::string& preferred);

} // namespace utils
