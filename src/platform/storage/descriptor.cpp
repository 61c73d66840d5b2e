/*
 * Closes the descriptor, unless a move has left -1 behind.
 */
#include "platform/storage/descriptor.h"

#include <unistd.h>

namespace Platform {

Descriptor::~Descriptor() {
    if (number >= 0) close(number);
}

}  // namespace Platform
