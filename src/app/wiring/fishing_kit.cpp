#include "app/wiring/wiring.h"
#include "boot/ports.h"
#include "fishing/ports.h"
#include "fishing/table/ui/popup/message_box.h"
#include "presentation/frame/sorting_node.h"

namespace Halmora {

void WireFishingKit() {
    using Node = const Platform::Ref<Platform::SceneObject>&;

    Fish::FishingPorts& ports = Fish::FishingPorts::Get();
    ports.addSortingNodeManager = [](Node object) { object->GetOrAddComponent<SortingNodeManager>(); };
    ports.addSortingNode = [](Node object) { object->GetOrAddComponent<SortingNode>(); };
    ports.addTouchSortingNode = [](Node object) {
        if (!object->GetComponent<SortingNode>()) object->AddComponent<SortingNode>()->needTouch = true;
    };

    BootPorts::Get().fishing.showMessageBox = [](const std::string& textKey, const Platform::Callback& ok) {
        if (const auto box = Fish::MessageBox::Inst()) {
            box->Show(ok, textKey);
        } else if (ok) {
            // Nobody can press the button, and it is the player's only way on.
            ok();
        }
    };
}

}  // namespace Halmora
