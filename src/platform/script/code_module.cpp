#include "platform/script/code_module.h"

#include <cstring>
#include <map>

#include <boost/core/demangle.hpp>
#include <dlfcn.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include "platform/core/error.h"
#include "platform/core/lasting.h"
#include "platform/core/text.h"
#include "platform/crypto/digest.h"

namespace Platform {
namespace {

struct Loader {
    std::string buildId;
    std::map<std::string, CodeModule> byDigest;
};

Loader& TheLoader() {
    static Lasting<Loader> loader;
    return *loader;
}

ByteSpan Slice(ByteSpan file, uint64_t offset, uint64_t size) {
    if (offset > file.size() || size > file.size() - offset) throw FormatError("The code module is cut short");
    return file.subspan(offset, size);
}

template <class Record>
Record ReadAt(ByteSpan file, uint64_t offset) {
    Record record;
    std::memcpy(&record, Slice(file, offset, sizeof record).data(), sizeof record);
    return record;
}

std::string_view UpToZero(ByteSpan bytes) { return AsChars(bytes).substr(0, AsChars(bytes).find('\0')); }

/// Read from the file's bytes, because opening a shared object already runs its initialisers.
std::string_view BuildIdOf(ByteSpan file) {
    if (!AsChars(file).starts_with(ELFMAG)) throw FormatError("The code module is not a shared object");
    const auto header = ReadAt<ElfW(Ehdr)>(file, 0);
    const auto section = [&](size_t index) {
        return ReadAt<ElfW(Shdr)>(file, header.e_shoff + index * sizeof(ElfW(Shdr)));
    };
    const auto content = [&](const ElfW(Shdr) & of) { return Slice(file, of.sh_offset, of.sh_size); };

    const ByteSpan names = content(section(header.e_shstrndx));
    for (size_t index = 0; index < header.e_shnum; ++index) {
        const auto candidate = section(index);
        const ByteSpan name = Slice(names, candidate.sh_name, names.size() - candidate.sh_name);
        if (UpToZero(name) == ".halmora.build_id") return UpToZero(content(candidate));
    }
    throw FormatError("The code module names no build");
}

void RequireThisBuild(ByteSpan file) {
    const std::string_view madeFor = BuildIdOf(file);
    const std::string& running = TheLoader().buildId;
    if (running.empty()) throw StateError("No metadata names the app's build, so no code module can be checked");
    if (madeFor != running) throw StateError("The code module was made for build {}, and this is {}", madeFor, running);
}

/// The descriptor of an opened module stays open for good. The system knows a module by its path, and would answer
/// a reused number with the earlier module.
void* OpenFromMemory(ByteSpan file) {
    const int descriptor = memfd_create("halmora-module", MFD_CLOEXEC);
    if (descriptor < 0) throw IoError("No memory file for the code module: {}", std::strerror(errno));
    const bool isWritten = write(descriptor, file.data(), file.size()) == std::ssize(file);
    const std::string path = fmt::format("/proc/self/fd/{}", descriptor);
    if (void* library = isWritten ? dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL) : nullptr) return library;

    const std::string reason = isWritten ? dlerror() : "there is no memory for it";
    close(descriptor);
    throw FormatError("The code module cannot be opened: {}", reason);
}

}  // namespace

EntryClass::Address EntryClass::Look(std::string_view methodName, const std::type_info& signature,
                                     bool isRequired) const {
    const auto found = std::ranges::find(methods, methodName, &Entry::name);
    if (found == methods.end()) {
        if (isRequired) throw KeyError("{} has no method {}", name, methodName);
        return nullptr;
    }
    if (std::ranges::count(methods, methodName, &Entry::name) > 1) {
        throw TypeError("{}.{} is overloaded", name, methodName);
    }
    if (*found->signature != signature) {
        throw TypeError("{}.{} is {}, not {}", name, methodName, boost::core::demangle(found->signature->name()),
                        boost::core::demangle(signature.name()));
    }
    return found->address;
}

bool CodeModule::AcceptMetadata(ByteSpan metadata) {
    constexpr std::string_view kKey = "\nbuild-id: ";
    const std::string lines = fmt::format("\n{}", AsChars(metadata));
    const size_t key = lines.find(kKey);
    if (key == std::string::npos) return false;
    const size_t start = key + kKey.size();
    TheLoader().buildId = lines.substr(start, lines.find_first_of("\r\n", start) - start);
    return true;
}

const CodeModule& CodeModule::Load(ByteSpan verifiedBytes) {
    RequireThisBuild(verifiedBytes);
    auto& loaded = TheLoader().byDigest;
    const std::string digest = ToHex(Sha256(verifiedBytes));
    if (const auto found = loaded.find(digest); found != loaded.end()) return found->second;

    void* library = OpenFromMemory(verifiedBytes);
    CodeModule& module = loaded[digest];
    if (void* describe = dlsym(library, "DescribeEntryClass")) {
        reinterpret_cast<decltype(&DescribeEntryClass)>(describe)(module.entry);
    }
    return module;
}

const EntryClass& CodeModule::GetEntryClass(std::string_view name) const {
    if (entry.name != name) throw KeyError("The code module has no entry class {}", name);
    return entry;
}

}  // namespace Platform
