#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <functional>
#include <typeinfo>
#include <utility>

namespace Platform {

class Class;
template <class T>
class Ref;

/// Anything that is shared by handle: scene objects, components, assets, operations, managers. Make one with `Make`.
///
/// Its memory lives as long as a `Ref` to it does. Its life can end sooner (see `Destroy`); from then on every handle
/// to it tests false. Handles may be copied and dropped on any thread; everything else belongs to the main thread.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// Windows come and go by the hundred objects, so the main thread keeps some freed blocks for the next ones.
    static void* operator new(size_t size);
    static void operator delete(void* block, size_t size);

    bool IsDestroyed() const { return destroyed; }

    /// The description of the most derived class that has one.
    const Class& GetClass() const;

    /// How many handles there are. A cache reads it to learn that nobody else holds an asset.
    int HandleCount() const { return handles.load(std::memory_order_relaxed); }

protected:
    /// Ends the life of the object, once. A class that owns a device resource frees it in an override, which then
    /// calls this one.
    virtual void EndLife();

    /// Breaks cycles when life ends. The described fields are emptied here; a class that keeps handles or callbacks
    /// in fields that it does not describe empties those in an override, which then calls this one.
    virtual void DropReferences();

    void MarkDestroyed() { destroyed = true; }

    void RequireAlive() const {
        if (destroyed) ThrowDestroyed();
    }

private:
    template <class>
    friend class Ref;
    friend class Class;
    friend void DestroyNow(const Ref<Object>& object);

    [[noreturn]] void ThrowDestroyed() const;

    // The first handle is the one that `Make` returns, so a constructor may already hand out handles to its object.
    mutable std::atomic<int32_t> handles = 1;
    bool destroyed = false;
    mutable const Class* description = nullptr;
};

[[noreturn]] void ThrowEmptyHandle(const std::type_info& type);

/// A handle that keeps an object's memory alive.
///
/// It tests false when it is empty or its object is destroyed. Comparing and hashing go by identity, so a destroyed
/// object still serves as a map key. `->` throws on an empty handle, but reaches a destroyed object's plain fields.
/// A `Ref<T>` can be stored, copied and tested where `T` is only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    /// Another handle to an object that `Make` made: `Ref(this)`.
    Ref(T* target) : object(target) { Retain(); }
    Ref(const Ref& other) : object(other.object) { Retain(); }
    Ref(Ref&& other) noexcept : object(std::exchange(other.object, nullptr)) {}

    template <class Derived>
    requires(std::is_same_v<T, Object> || std::is_convertible_v<Derived*, T*>) Ref(Ref<Derived> other)
        : object(std::exchange(other.object, nullptr)) {}

    ~Ref() {
        // Nobody can copy the last handle while it goes, so that one needs no locked instruction.
        if (!object) return;
        if (object->handles.load(std::memory_order_acquire) == 1 ||
            object->handles.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            delete object;
        }
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object, other.object);
        return *this;
    }

    explicit operator bool() const { return object && !object->destroyed; }
    bool IsEmpty() const { return !object; }

    T* operator->() const {
        if (!object) ThrowEmptyHandle(typeid(T));
        return Get();
    }
    T& operator*() const { return *operator->(); }

    /// The address, or null when empty. It must not outlive the handle.
    T* Get() const { return static_cast<T*>(object); }
    const Object* Identity() const { return object; }

    /// The same object as a `U`, or an empty handle when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(object);
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return object == other.object;
    }
    bool operator==(const Object* other) const { return object == other; }
    /// Test the handle itself, which also sees destruction, or ask `IsEmpty`.
    bool operator==(std::nullptr_t) const = delete;

    /// Takes over the first handle of a new object. For `Make` alone.
    static Ref Adopt(T* fresh) {
        Ref handle;
        handle.object = fresh;
        return handle;
    }

private:
    template <class>
    friend class Ref;

    void Retain() {
        if (object) object->handles.fetch_add(1, std::memory_order_relaxed);
    }

    Object* object = nullptr;
};

/// Makes an object. A base class learns the exact type being made by declaring `template <class T> static Made(T&)`.
template <class T, class... Args>
Ref<T> Make(Args&&... args) {
    auto object = Ref<T>::Adopt(new T(std::forward<Args>(args)...));
    if constexpr (requires { T::Made(*object); }) T::Made(*object);
    return object;
}

/// Ends the object's life inside this call, also from one of its own callbacks. Does nothing to an empty handle or a
/// destroyed object. `Destroy` (platform/scene/destruction.h) waits for the end of the frame instead.
void DestroyNow(const Ref<Object>& object);

}  // namespace Platform

template <class T>
struct std::hash<Platform::Ref<T>> {
    size_t operator()(const Platform::Ref<T>& handle) const { return std::hash<const void*>()(handle.Identity()); }
};
