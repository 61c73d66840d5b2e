#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

/// Each scene object is on one of 32 layers, by which cameras and hit tests choose what they see. "Default" is 0 and
/// "UI" is 5; any other name takes a free number when it is first used.
namespace Platform::Layers {

inline constexpr int kCount = 32;
inline constexpr int kDefault = 0;
inline constexpr int kUI = 5;

int Number(std::string_view name);
/// Empty for a number that has no name.
std::string Name(int number);
/// One bit for each layer named.
uint32_t Mask(std::initializer_list<std::string_view> names);

}  // namespace Platform::Layers
