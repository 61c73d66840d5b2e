#pragma once

#include <string>

namespace Halmora {

/// The id by which the account servers know this installation, in the hall and in the fishing game: 32 hexadecimal
/// digits, made on first use and kept in the setting "device_uuid", which the protected store holds.
std::string GetDeviceUUID();

}  // namespace Halmora
