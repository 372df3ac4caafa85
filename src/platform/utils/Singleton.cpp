#include "platform/utils/Singleton.h"

#include <map>
#include <string>

namespace utils::detail {

std::atomic<void*>& singletonSlot(const std::type_info& type)
{
    // Keyed by name: type_info objects may differ between shared objects. Never
    // destroyed, so that the objects stay reachable until the process ends. A map's
    // nodes never move, so a slot found once may be kept.
    static auto* objects = new std::map<std::string, std::atomic<void*>>();
    static auto* lock = new std::mutex();
    std::lock_guard<std::mutex> guard(*lock);
    return (*objects)[type.name()];
}

std::recursive_mutex& singletonCreation()
{
    static auto* lock = new std::recursive_mutex();
    return *lock;
}

} // namespace utils::detail
