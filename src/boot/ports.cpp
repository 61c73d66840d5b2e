/*
 * Keeps the one table of ports, built on first use.
 */
#include "boot/ports.h"

#include "platform/core/lasting.h"

namespace Halmora {

BootPorts& BootPorts::Get() {
    static Platform::Lasting<BootPorts> ports;
    return *ports;
}

}  // namespace Halmora
