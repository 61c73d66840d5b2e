/*
 * Holds the one `NetPorts`, which is built on first use.
 */
#include "net/ports.h"

#include "platform/core/lasting.h"

namespace Halmora {

NetPorts& NetPorts::Get() {
    static Platform::Lasting<NetPorts> ports;
    return *ports;
}

}  // namespace Halmora
