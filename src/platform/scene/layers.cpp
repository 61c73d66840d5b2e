#include "platform/scene/layers.h"

#include <array>

#include "platform/core/error.h"
#include "platform/core/lasting.h"

namespace Platform::Layers {

namespace {

struct Table {
    Table() {
        names[kDefault] = "Default";
        names[kUI] = "UI";
    }
    std::array<std::string, kCount> names;
};

std::array<std::string, kCount>& Names() {
    static Lasting<Table> table;
    return table->names;
}

}  // namespace

int Number(std::string_view name) {
    if (name.empty()) throw ArgumentError("A layer needs a name");
    // New names take the highest free number, far from the low ones that code and content give as bare numbers.
    auto& names = Names();
    auto slot = std::find(names.rbegin(), names.rend(), name);
    if (slot == names.rend()) slot = std::find(names.rbegin(), names.rend(), "");
    if (slot == names.rend()) throw OverflowError("No layer is left for \"{}\"", name);
    *slot = name;
    return static_cast<int>(names.rend() - slot) - 1;
}

std::string Name(int number) { return number >= 0 && number < kCount ? Names()[number] : std::string(); }

uint32_t Mask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (const std::string_view name : names) mask |= 1u << Number(name);
    return mask;
}

}  // namespace Platform::Layers
