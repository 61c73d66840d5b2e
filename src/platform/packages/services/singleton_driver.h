#pragma once

#include <string>

#include "platform/scene/routine.h"

namespace Platform {

/// An object that a `SingletonDriver` makes, steps and ends. It also has an `OnCreate` that takes its parameters.
class DrivenSingleton : public Object {
public:
    virtual void OnUpdate() {}
    virtual void OnDestroy() {}
};

/// Steps its singletons and its routines once a frame, from a persistent scene object.
///
/// The hall and the fishing game each keep one, in static state, so that either can be torn down alone.
class SingletonDriver {
public:
    explicit SingletonDriver(std::string objectName) : objectName(std::move(objectName)) {}

    /// Makes the scene object. Does nothing while there is one.
    void Initialize();
    bool IsInitialized() const { return static_cast<bool>(host); }

    /// Makes the one `T`, which `Find` already gives during its `OnCreate(parameters)`. Singletons of a higher
    /// priority are stepped first. Throws a `StateError` when there is one already, or before `Initialize`.
    template <std::derived_from<DrivenSingleton> T, class Parameters>
    Ref<T> Create(const Parameters& parameters, int priority = 0) {
        const Ref<T> singleton = Make<T>();
        Add(singleton, priority);
        singleton->OnCreate(parameters);
        return singleton;
    }

    /// Empty when there is none.
    template <class T>
    Ref<T> Find() const {
        return Find(typeid(T)).template As<T>();
    }

    /// Runs until it ends or the driver is destroyed. Throws a `StateError` before `Initialize`.
    RoutineHandle StartRoutine(Routine routine);

    /// Ends every routine, every singleton and the scene object, inside this call. `Initialize` may follow.
    void Destroy();

private:
    class Host;

    Host& RequireHost() const;
    void Add(const Ref<DrivenSingleton>& singleton, int priority);
    Ref<DrivenSingleton> Find(const std::type_info& type) const;

    std::string objectName;
    Ref<Host> host;
};

}  // namespace Platform
