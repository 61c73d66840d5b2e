#pragma once

#include "fishing/shell/hotupdate/hot_update_behaviour.h"

namespace HotGame {

using namespace Fish;

/// A component of the rules that content can ask for, through a `HotUpdateBehaviour` with the name that bindings.cpp
/// gives its class. It joins that component's object, has every hook of a component, and ends with it.
class Behaviour : public Component {
public:
    /// Set before the first hook runs.
    Ref<HotUpdateBehaviour> host;

protected:
    /// The component of an object that the content has wired to the host.
    template <class T>
    Ref<T> Wired(std::string_view objectName) const {
        return host->GetCacheObject(objectName)->GetComponent<T>();
    }
};

}  // namespace HotGame
