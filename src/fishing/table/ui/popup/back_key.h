#pragma once

#include <vector>

#include "fishing/vocabulary.h"

namespace Fish {

/// The stack of what the back key closes. The key calls the top entry and leaves it there: whoever registered it
/// removes it. The stack goes with its persistent object "BackKey".
///
///     BackKey::RegisterBackKey({this, &Table::AskToLeave});
class BackKey : public Component {
public:
    /// A callback that knows its target, so that it is not called once that is destroyed.
    struct Callback {
        Callback(Platform::Callback call) : call(std::move(call)) {}
        template <class Target, class Method>
        Callback(Target* target, Method method) : call(target, method), target(target) {}

        bool operator==(const Callback& other) const { return call == other.call; }

        Platform::Callback call;
        Ref<Platform::Object> target;
    };

    /// Made when there is none.
    static Ref<BackKey> inst();

    /// An entry that is on the stack already stays where it is.
    static void RegisterBackKey(Callback cback);
    static void DelBackKey(const Callback& cb);

    void OnUpdate() override;

protected:
    void DropReferences() override;

private:
    std::vector<Callback> stack;
};

}  // namespace Fish
