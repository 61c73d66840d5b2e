/*
 * Describes HotUpdateBehaviour by name to the platform, so that content can fill its fields and
 * its methods can be found by their names.
 */
#include "fishing/shell/hotupdate/hot_update_behaviour.h"
#include "platform/core/describe.h"

namespace Fish {

using namespace Platform;

namespace {

void DescribeHotUpdate() {
    Describe<HotUpdateBehaviour, Component>("HotUpdateBehaviour")
        .Field("ClassName", &HotUpdateBehaviour::ClassName)
        .Field("CacheObjects", &HotUpdateBehaviour::CacheObjects)
        .Field("CacheParam", &HotUpdateBehaviour::CacheParam)
        .Method("AwakeBehaviour", &HotUpdateBehaviour::AwakeBehaviour)
        .Method("GetCacheObject", [](HotUpdateBehaviour& self, int32_t index) { return self.GetCacheObject(index); })
        .Method("GetCacheObject",
                [](HotUpdateBehaviour& self, std::string_view name) { return self.GetCacheObject(name); });
}

const Bindings kBindings(DescribeHotUpdate);

}  // namespace
}  // namespace Fish
