#include "net/login/device_id.h"

#include "framework/codec/md5.h"
#include "framework/core/serialize_data.h"
#include "platform/core/guid.h"

namespace Halmora {

using namespace VelKit;

std::string GetDeviceUUID() {
    constexpr char kKey[] = "device_uuid";
    std::string id = SerializeData::GetString(kKey);
    if (id.empty()) {
        id = MD5::ComputeHashString(Platform::NewGuid());
        SerializeData::SaveString(kKey, id);
    }
    return id;
}

}  // namespace Halmora
