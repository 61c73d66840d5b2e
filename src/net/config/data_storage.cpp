#include "net/config/data_storage.h"

#include "platform/storage/settings.h"

namespace Halmora {
namespace {

// It runs as the library loads, so that no reader or writer can come before it.
const Platform::Settings::ProtectedKeys kCredentials{DataStorage::LoginToken.key, DataStorage::JwtToken.key,
                                                     DataStorage::VIRELoginToken.key, DataStorage::VIREJwtToken.key};

}  // namespace

std::string DataStorage::WXGetString(std::string_view key, std::string_view defaultValue) {
    return GetString(key, defaultValue);
}

void DataStorage::WXSetString(std::string_view key, std::string_view value) { SaveString(key, value); }

}  // namespace Halmora
