#pragma once

#include <string>
#include <typeinfo>

namespace VelKit {

/// A class's name as scripts and scene objects spell it: "VelKit.AudioManager".
std::string FullNameOf(const std::type_info& type);

/// The same without its namespace: "AudioManager".
std::string ShortNameOf(const std::type_info& type);

}  // namespace VelKit
