/*
 * Fills the cards of the popup when it is created, taking the fish's id from each card's object
 * name and its name and score from the configuration.
 */
#include "table/fish_guide.h"

#include "fishing/config/fishes.h"
#include "fishing/shell/utils.h"
#include "fishing/table/ui/popup/window_base.h"
#include "platform/ui/label.h"

namespace HotGame {

using namespace Platform;

void FishGuide::OnCreate() {
    Utils::BindButton(Node(), "anchor/close", {GetComponent<WindowBase>(), &WindowBase::CloseWindow});
    for (const Ref<SceneObject>& card : Node()->Get("anchor/cards")->Children()) {
        // A card named "7" shows the fish with id 7. Each card needs such an entry, so a new card
        // must have a number as its name.
        const Config::Fish& kind = Require(Config::GetFish(Parse<int32_t>(card->Name())), "The kind of fish");
        card->Get("name")->GetComponent<Label>()->SetText(Config::Str(kind.fishName));
        card->Get("score")->GetComponent<Label>()->SetText(fmt::format("×{}", kind.score));
    }
}

}  // namespace HotGame
