#include "net/login/device_id.h"

#include "framework/codec/md5.h"
#include "framework/core/serialize_data.h"
#include "platform/core/guid.h"
#include "platform/storage/settings.h"

namespace Halmora {

using namespace VelKit;

namespace {

constexpr char kKey[] = "device_uuid";

// A guest logs in to the fishing game with this id alone. It runs as the library loads, before any reader.
const Platform::Settings::ProtectedKeys kCredentials{kKey};

}  // namespace

std::string GetDeviceUUID() {
    std::string id = SerializeData::GetString(kKey);
    if (id.empty()) {
        id = MD5::ComputeHashString(Platform::NewGuid());
        SerializeData::SaveString(kKey, id);
    }
    return id;
}

}  // namespace Halmora
