#pragma once
// One object per type and process. The storage lives in the platform library,
// keyed by type name, so that the host and both libraries reach the same
// object even though templates are instantiated in each of them.

#include <typeinfo>

namespace utils {

namespace detail {
// The slot that holds the one object of the type named by `type`.
void*& singletonSlot(const std::type_info& type);
} // namespace detail

// Created on first use, without locking (the GUI thread creates them all).
template <typename T> class CSingletonT
{
public:
    static T* instance()
    {
        void*& slot = detail::singletonSlot(typeid(T));
        if (!slot)
            slot = new T();
        return static_cast<T*>(slot);
    }
    static bool exists() { return detail::singletonSlot(typeid(T)) != nullptr; }
    static void release()
    {
        void*& slot = detail::singletonSlot(typeid(T));
        T* object = static_cast<T*>(slot);
        slot = nullptr;
        delete object;
    }
};

// Created by its own module with `create()`; `instance()` is null before that.
template <typename T> class CManualSingletonT
{
public:
    static T* instance() { return static_cast<T*>(detail::singletonSlot(typeid(CManualSingletonT<T>))); }
    static void setInstance(T* object) { detail::singletonSlot(typeid(CManualSingletonT<T>)) = object; }
};

} // namespace utils
