#include "platform/media/video_codecs.h"

#include <dlfcn.h>

#include "platform/core/error.h"

namespace Platform {

const VideoCodecs& VideoCodecs::Get() {
    static const VideoCodecs& codecs = []() -> const VideoCodecs& {
        // A sanitizer's dlopen does not search beside its caller, so the folder is spelt out.
        Dl_info self{};
        dladdr(reinterpret_cast<void*>(&VideoCodecs::Get), &self);
        const auto path = std::filesystem::path(self.dli_fname).replace_filename("libhalmora_codecs.so");

        void* library = dlopen(path.c_str(), RTLD_NOW);
        void* entry = library ? dlsym(library, "HalmoraVideoCodecs") : nullptr;
        if (!entry) throw IoError("The video codecs cannot be loaded: {}", dlerror());
        return *reinterpret_cast<const VideoCodecs* (*)()>(entry)();
    }();
    return codecs;
}

}  // namespace Platform
