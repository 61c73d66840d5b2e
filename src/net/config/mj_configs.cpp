/*
 * Keeps one shared copy of the host's package properties, which `Init` overwrites whole and `Get`
 * returns by const reference.
 */
#include "net/config/mj_configs.h"

#include "platform/core/lasting.h"

namespace Halmora {

using namespace Platform;

namespace {

PackageProperties& TheCopy() {
    static Lasting<PackageProperties> copy;
    return *copy;
}

}  // namespace

void MjConfigs::Init() { TheCopy() = PackageProperties::Current(); }

const PackageProperties& MjConfigs::Get() { return TheCopy(); }

}  // namespace Halmora
