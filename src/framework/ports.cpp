/*
 * Holds the one set of ports, made on first use.
 */
#include "framework/ports.h"

#include "platform/core/lasting.h"

namespace VelKit {

FrameworkPorts& FrameworkPorts::Get() {
    static Platform::Lasting<FrameworkPorts> ports;
    return *ports;
}

}  // namespace VelKit
