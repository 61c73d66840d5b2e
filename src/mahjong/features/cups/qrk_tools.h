#pragma once

#include <string>

namespace Halmora {

namespace QRKTools {

/// A duration in its two largest units, without the second when that is 0: "1小时2分", "1天".
std::string GetTime(double seconds);

}  // namespace QRKTools

}  // namespace Halmora
