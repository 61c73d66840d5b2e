/*
 * Records where an error arose and later turns it into a log entry. The constructor keeps only
 * frame addresses, and the symbol lookup waits until Stack is called. LogCurrentException picks up
 * the exception in flight and builds its entry from Summary and StackOf.
 */
#include "platform/core/error.h"

#include <boost/core/demangle.hpp>
#include <boost/stacktrace.hpp>

#include "platform/core/log.h"

namespace Platform {

namespace {
constexpr size_t kMaxFrames = 48;
}

Error::Error(const std::string& message) : std::runtime_error(message) {
    for (const auto& frame : boost::stacktrace::stacktrace(1, kMaxFrames)) frames.push_back(frame.address());
}

std::string Error::Stack() const {
    std::string text;
    for (const void* address : frames) {
        text += fmt::format("  at {}\n", to_string(boost::stacktrace::frame(address)));
    }
    return text;
}

// The search for the last colon runs back from the first '<', so colons in template arguments do
// not count: "Platform::Box<Other::Item>" gives "Box<Other::Item>". With no colon, npos + 1 is 0
// and the whole name stays.
std::string TypeName(const std::type_info& type) {
    const std::string name = boost::core::demangle(type.name());
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

std::string Summary(const std::exception& error) {
    return fmt::format("{}: {}", TypeName(typeid(error)), error.what());
}

std::string StackOf(const std::exception& error) {
    const auto* ours = dynamic_cast<const Error*>(&error);
    return ours ? ours->Stack() : std::string();
}

void LogCurrentException(std::string_view doing) {
    try {
        // Rethrowing recovers the exception's type; with none being handled, this ends in
        // std::terminate.
        throw;
    } catch (const std::exception& error) {
        Log::Write({LogLevel::Error, fmt::format("{} (in {})", Summary(error), doing), StackOf(error), true});
    } catch (...) {
        Log::Write({LogLevel::Error, fmt::format("Unknown exception (in {})", doing), {}, true});
    }
}

}  // namespace Platform
