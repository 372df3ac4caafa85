#include "platform/utils/Singleton.h"

#include <map>
#include <string>

namespace utils::detail {

void*& singletonSlot(const std::type_info& type)
{
    // Keyed by name: type_info objects may differ between shared objects. Never
    // destroyed, so that the objects stay reachable until the process ends.
    static auto* objects = new std::map<std::string, void*>();
    return (*objects)[type.name()];
}

} // namespace utils::detail
