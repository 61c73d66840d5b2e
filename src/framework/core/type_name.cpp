/*
 * Demangles a type's name and spells its scopes with dots.
 */
#include "framework/core/type_name.h"

#include <boost/core/demangle.hpp>

namespace VelKit {

std::string FullNameOf(const std::type_info& type) {
    std::string name = boost::core::demangle(type.name());
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at)) name.replace(at, 2, ".");
    return name;
}

std::string ShortNameOf(const std::type_info& type) {
    const std::string name = FullNameOf(type);
    // Without a dot `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole name.
    return name.substr(name.rfind('.') + 1);
}

}  // namespace VelKit
