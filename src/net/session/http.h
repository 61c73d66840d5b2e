#pragma once

#include "framework/core/component_singleton.h"
#include "net/vocabulary.h"
#include "platform/http/http_message.h"

namespace Halmora {

/// The hall's web requests. Each call returns at once, and ends in one callback on the main thread, which may be empty.
/// Time limits are in seconds. Nothing is retried, and neither queries nor bodies are logged.
class Http : public VelKit::ComponentSingleton<Http> {
public:
    /// The text is the reply's body, or else what went wrong.
    using Reply = Delegate<void(bool ok, const std::string& text)>;

    void HttpGet(const std::string& url, Reply callback, int32_t timeOut);
    void HttpPost(const std::string& url, const Platform::FormFields& formData, Reply callback, int32_t timeOut);
    /// The text is a form that is encoded already.
    void HttpPost(const std::string& url, const std::string& formData, Reply callback, int32_t timeOut);

private:
    static Platform::Routine Send(Platform::HttpRequest request, Reply callback);
};

}  // namespace Halmora
