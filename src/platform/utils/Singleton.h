#pragma once
// One object per type and process. The storage lives in the platform library,
// keyed by type name, so that the host and both libraries reach the same
// object even though templates are instantiated in each of them.

#include "platform/utils/Export.h"

#include <atomic>
#include <mutex>
#include <typeinfo>

namespace utils {

namespace detail {
// The slot that holds the one object of the type named by `type`; the same slot,
// at the same address, for as long as the process runs.
CASEMENT_PLATFORM_EXPORT std::atomic<void*>& singletonSlot(const std::type_info& type);
// Held while an object is made, so that threads meeting at the first use make one.
// Recursive: a constructor may ask for another singleton.
CASEMENT_PLATFORM_EXPORT std::recursive_mutex& singletonCreation();
} // namespace detail

// Created on first use, once, whichever threads ask first. After that a look-up is
// one atomic load: the slot is found once per type and library.
template <typename T> class CSingletonT
{
public:
    static T* instance()
    {
        std::atomic<void*>& slot = ownSlot();
        if (void* object = slot.load(std::memory_order_acquire))
            return static_cast<T*>(object);
        std::lock_guard<std::recursive_mutex> lock(detail::singletonCreation());
        void* object = slot.load(std::memory_order_acquire);
        if (!object) {
            object = new T();
            slot.store(object, std::memory_order_release);
        }
        return static_cast<T*>(object);
    }
    static bool exists() { return ownSlot().load(std::memory_order_acquire) != nullptr; }
    static void release()
    {
        std::lock_guard<std::recursive_mutex> lock(detail::singletonCreation());
        delete static_cast<T*>(ownSlot().exchange(nullptr, std::memory_order_acq_rel));
    }

private:
    static std::atomic<void*>& ownSlot()
    {
        static std::atomic<void*>& slot = detail::singletonSlot(typeid(T));
        return slot;
    }
};

// Created by its own module with `create()`; `instance()` is null before that.
template <typename T> class CManualSingletonT
{
public:
    static T* instance() { return static_cast<T*>(ownSlot().load(std::memory_order_acquire)); }
    static void setInstance(T* object) { ownSlot().store(object, std::memory_order_release); }

private:
    static std::atomic<void*>& ownSlot()
    {
        static std::atomic<void*>& slot = detail::singletonSlot(typeid(CManualSingletonT<T>));
        return slot;
    }
};

} // namespace utils
