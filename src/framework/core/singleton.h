#pragma once

#include <mutex>

#include "framework/vocabulary.h"
#include "platform/core/lasting.h"

namespace VelKit {

/// Gives a plain class one app-wide instance, made on first use. `T` needs a public constructor without parameters.
/// Any thread may ask for the instance.
template <class T>
class Singleton : public Platform::Object {
public:
    /// A constructor that throws leaves no instance behind.
    static Ref<T> Instance() {
        Slot& slot = TheSlot();
        const std::scoped_lock lock(slot.mutex);
        if (slot.instance.IsEmpty()) slot.instance = Platform::Make<T>();
        return slot.instance;
    }

    static void SetInstance(Ref<T> instance) {
        Slot& slot = TheSlot();
        const std::scoped_lock lock(slot.mutex);
        std::swap(slot.instance, instance);
    }

    /// Forgets the instance, so that the next `Instance` makes a new one. Scripts call both by this spelling.
    virtual void Destory() { DestorySingle(); }
    static void DestorySingle() { SetInstance(nullptr); }

private:
    struct Slot {
        std::recursive_mutex mutex;
        Ref<T> instance;
    };

    static Slot& TheSlot() {
        static Platform::Lasting<Slot> slot;
        return *slot;
    }
};

}  // namespace VelKit
