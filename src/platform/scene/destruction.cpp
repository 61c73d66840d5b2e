#include "platform/scene/destruction.h"

#include <vector>

#include "platform/core/clock.h"
#include "platform/core/error.h"
#include "platform/core/lasting.h"

namespace Platform {

namespace {

struct Request {
    Ref<Object> object;
    double due;
};

std::vector<Request>& Requests() {
    static Lasting<std::vector<Request>> requests;
    return *requests;
}

}  // namespace

void Destroy(const Ref<Object>& object, float delay) {
    if (object) Requests().push_back({object, Clock::Time() + (delay > 0 ? delay : 0)});
}

void DestroyDueObjects() {
    auto& requests = Requests();
    // What a destroy hook asks for joins the end of the list, and goes in this frame too.
    for (size_t index = 0; index < requests.size(); ++index) {
        if (!Clock::HasReached(Clock::Time(), requests[index].due)) continue;
        const Ref<Object> object = std::move(requests[index].object);
        Guard("a destruction", [&] { DestroyNow(object); });
    }
    std::erase_if(requests, [](const Request& request) { return !request.object; });
}

}  // namespace Platform
