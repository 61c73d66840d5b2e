#pragma once

#include "framework/core/component_singleton.h"
#include "framework/core/singleton.h"
#include "platform/core/describe.h"

namespace VelKit {

/// Starts the description of a class of either singleton kind with the members that its base gives it.
template <class T>
Platform::Description<T> DescribeSingleton(std::string_view name) {
    constexpr bool isComponent = std::derived_from<T, Platform::Component>;
    auto description =
        Platform::Describe<T, std::conditional_t<isComponent, Platform::Component, Platform::Object>>(name);
    if constexpr (isComponent) {
        description.StaticProperty("Instance", &T::Instance)
            .StaticMethod("GetInstance", &T::GetInstance)
            .StaticProperty("TF", &T::TF)
            .Method("OnQuit", &ComponentSingleton<T>::OnQuit)
            .Method("OnDestroy", &ComponentSingleton<T>::OnDestroy);
    } else {
        description.StaticProperty("Instance", &T::Instance, &T::SetInstance);
    }
    return description.Method("Destory", &T::Destory).StaticMethod("DestorySingle", &T::DestorySingle);
}

}  // namespace VelKit
