// A template as a content package carries it: read, instantiated with every component's hooks, and destroyed.
#include "platform/core/error.h"
#include "platform/json/json.h"
#include "platform/scene/template.h"
#include "support/frames.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Platform;
    try {
        const Ref<SceneObject> original = ReadTemplate(ParseJson({reinterpret_cast<const char*>(data), size}), "fuzz");
        const Ref<SceneObject> copy = Instantiate(original);
        Testing::RunFrames(2);
        DestroyNow(copy);
        DestroyNow(original);
    } catch (const Error&) {
    }
    return 0;
}
