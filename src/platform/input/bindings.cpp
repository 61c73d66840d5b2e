/*
 * Describes the input types and functions to the binding layer under text names. DescribeInput
 * registers the keys first, then the touch types, then the Input functions that use them. The
 * names are separate strings, so renaming a C++ member leaves the described name as it was. A
 * single constant at the end hands the whole description over.
 */
#include "platform/core/describe.h"
#include "platform/input/input.h"

namespace Platform {
namespace {

void DescribeKeys() {
    // A new key that is not a letter needs its own entry here; nothing derives these from the
    // enum.
    DescribeEnum<Key>("Key", {{"None", Key::None},
                              {"Back", Key::Back},
                              {"Enter", Key::Enter},
                              {"Backspace", Key::Backspace},
                              {"Delete", Key::Delete},
                              {"Tab", Key::Tab},
                              {"Space", Key::Space},
                              {"Left", Key::Left},
                              {"Right", Key::Right},
                              {"Up", Key::Up},
                              {"Down", Key::Down},
                              {"Home", Key::Home},
                              {"End", Key::End},
                              {"Shift", Key::Shift},
                              {"Control", Key::Control}});
    // Relies on the letters being consecutive in Key, from A to Z: "C" is described as Key::A + 2.
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        // The length is given because a lone char has no terminating null.
        Extend<Key>().Constant({&letter, 1}, static_cast<Key>(static_cast<int>(Key::A) + letter - 'A'));
    }
}

void DescribeInput() {
    // Creates the Key enum, which DescribeKeys then extends with the letters, so the two steps
    // inside it cannot be swapped.
    DescribeKeys();
    DescribeEnum<TouchPhase>("TouchPhase", {{"Began", TouchPhase::Began},
                                            {"Moved", TouchPhase::Moved},
                                            {"Stationary", TouchPhase::Stationary},
                                            {"Ended", TouchPhase::Ended},
                                            {"Cancelled", TouchPhase::Cancelled}});
    Describe<Touch>("Touch")
        .Field("id", &Touch::id)
        .Field("phase", &Touch::phase)
        .Field("position", &Touch::position)
        .Field("delta", &Touch::delta);
    // A property given one function can only be read; multiTouch also has a setter.
    DescribeNamespace("Input")
        .StaticProperty("touchCount", &Input::TouchCount)
        .StaticProperty("multiTouch", &Input::IsMultiTouch, &Input::SetMultiTouch)
        .StaticProperty("pointerPosition", &Input::PointerPosition)
        .StaticProperty("pointerDelta", &Input::PointerDelta)
        .StaticProperty("wheelDelta", &Input::WheelDelta)
        .StaticMethod("GetTouch", &Input::GetTouch)
        .StaticMethod("PointerWentDown", &Input::PointerWentDown)
        .StaticMethod("PointerIsDown", &Input::PointerIsDown)
        .StaticMethod("PointerWentUp", &Input::PointerWentUp)
        .StaticMethod("KeyWentDown", &Input::KeyWentDown)
        .StaticMethod("KeyIsDown", &Input::KeyIsDown)
        .StaticMethod("KeyWentUp", &Input::KeyWentUp);
}

// DescribeInput is reached only through this object, whose constructor receives it during static
// initialisation, so no other code has to call it by name.
const Bindings kBindings(DescribeInput);

}  // namespace
}  // namespace Platform
