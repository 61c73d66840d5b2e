/*
 * Throws the error for a repeated key, with its place and text.
 */
#include "fishing/config/sinks.h"

#include "platform/core/error.h"

namespace Fish::Tables {

void RefuseDuplicate(const Cell& key) {
    throw Platform::KeyError("{}: the key \"{}\" is there already", key.Place(), key.Text());
}

}  // namespace Fish::Tables
