#pragma once

#include <string_view>

namespace Drive {

class Driver;

/// Follows "COUNT SEED": that many random inputs, the same for the same seed. Most are taps on what takes a tap, the
/// rest taps and drags anywhere and back keys. Prints the screens that it reached. When an input makes the app quit,
/// the app starts again and the rest goes on in the new process.
void Monkey(Driver& driver, std::string_view arguments);

}  // namespace Drive
