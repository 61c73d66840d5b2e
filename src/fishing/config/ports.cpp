/*
 * Creates the shared ports on the first `Get`; later calls return the same ones.
 */
#include "fishing/config/ports.h"

#include "platform/core/lasting.h"

namespace Fish {

ConfigPorts& ConfigPorts::Get() {
    static Platform::Lasting<ConfigPorts> ports;
    return *ports;
}

}  // namespace Fish
