#include "platform/utils/Singleton.h"

#include <map>
#include <string>

namespace utils::detail {

void*& singletonSlot(const std::type_info& type)
{
    // Keyed by name: type_info objects may differ between shared objects.
    static std::map<std::string, void*> objects;
    return objects[type.name()];
}

} // namespace utils::detail
