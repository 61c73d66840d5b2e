/*
 * Reads and writes sound banks as one run of bytes: a magic line, a line with the index, then the
 * encoded sounds back to back without separators. The index holds the events and each sound's
 * size, and the sizes alone tell where a sound ends. Both directions check the events against the
 * sounds, so a bank that contradicts itself is neither loaded nor written.
 */
#include "platform/audio/sound_bank.h"

#include "platform/json/record.h"

namespace Platform {
namespace {

constexpr std::string_view kMagic = "HALMORA BANK 1\n";

struct Index {
    std::vector<SoundEvent> events;
    std::map<std::string, size_t> sizes;
};
BOOST_DESCRIBE_STRUCT(Index, (), (events, sizes))

void Check(const SoundEvent& event, const SoundBank& bank) {
    const auto require = [&](bool holds, std::string_view fault, std::string_view name) {
        if (!holds) throw FormatError("{} {} \"{}\"", event.path, fault, name);
    };
    // A range of a single value passes, and so do curve points that share a place, which make a
    // step.
    for (const SoundParameter& parameter : event.parameters) {
        require(parameter.min <= parameter.max, "has an empty range for", parameter.name);
    }
    for (const SoundLayer& layer : event.layers) {
        require(bank.sounds.contains(layer.sound), "lacks the sound", layer.sound);
        require(std::ranges::is_sorted(layer.curve, {}, &GainPoint::at), "has an unordered curve for", layer.sound);
        require(layer.parameter.empty() || std::ranges::count(event.parameters, layer.parameter, &SoundParameter::name),
                "lacks the parameter", layer.parameter);
    }
}

SoundBank Parse(std::string_view rest) {
    // The index ends at the first newline after the magic, so it has to stay on one line.
    const size_t indexEnd = rest.find('\n', kMagic.size());
    if (!rest.starts_with(kMagic) || indexEnd == rest.npos) throw FormatError("it is no bank");
    auto index = ParseRecord<Index>(rest.substr(kMagic.size(), indexEnd - kMagic.size()));
    rest.remove_prefix(indexEnd + 1);

    SoundBank bank{std::move(index.events)};
    // Sizes of 3 and 5 give the first sound bytes 0 to 2 and the second bytes 3 to 7. The map goes
    // by name, the order in which `Write` lays the sounds down.
    for (const auto& [sound, size] : index.sizes) {
        if (size > rest.size()) throw FormatError("it is cut short");
        bank.sounds[sound] = ToBytes(rest.substr(0, size));
        rest.remove_prefix(size);
    }
    for (const SoundEvent& event : bank.events) Check(event, bank);
    return bank;
}

}  // namespace

SoundBank SoundBank::Read(ByteSpan file, std::string_view name) {
    try {
        return Parse(AsChars(file));
    } catch (const Error& error) {
        throw FormatError("The sound bank \"{}\" is broken: {}", name, error.what());
    }
}

Bytes SoundBank::Write() const {
    for (const SoundEvent& event : events) Check(event, *this);
    Index index{events};
    for (const auto& [sound, bytes] : sounds) index.sizes[sound] = bytes.size();
    std::string file = fmt::format("{}{}\n", kMagic, WriteRecord(index));
    for (const auto& [sound, bytes] : sounds) file += AsChars(bytes);
    return ToBytes(file);
}

}  // namespace Platform
