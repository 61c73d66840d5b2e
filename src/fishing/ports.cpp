#include "fishing/ports.h"

#include "platform/core/lasting.h"

namespace Fish {

FishingPorts& FishingPorts::Get() {
    static Platform::Lasting<FishingPorts> ports;
    return *ports;
}

}  // namespace Fish
