/*
 * Turns the text of a shader file into a `ShaderSource`. `Parse` feeds the lines one by one to a
 * `Parser`, which adds plain lines to the current section of the current pass and hands lines that
 * begin with "@" to `Apply`. Until the first "@pass" the current pass is `shared`, and each later
 * pass begins as a copy of it. The order of lines therefore matters: a section or state set before
 * the first "@pass" reaches all passes, one set after it only the pass it stands in.
 */
#include "platform/render/shader_source.h"

#include <algorithm>
#include <sstream>

#include "platform/core/error.h"
#include "platform/core/numbers.h"

namespace Platform {
namespace {

using Words = std::vector<std::string>;
using Names = std::span<const std::string_view>;

// Each list is in the order of its enumeration.
constexpr std::string_view kBlendFactors[] = {"Zero",
                                              "One",
                                              "TargetColor",
                                              "SourceColor",
                                              "OneMinusTargetColor",
                                              "SourceAlpha",
                                              "OneMinusSourceColor",
                                              "TargetAlpha",
                                              "OneMinusTargetAlpha",
                                              "SourceAlphaSaturate",
                                              "OneMinusSourceAlpha"};
constexpr std::string_view kComparisons[] = {"Off",     "Never",    "Less",         "Equal", "LessEqual",
                                             "Greater", "NotEqual", "GreaterEqual", "Always"};
constexpr std::string_view kOperations[] = {"Keep", "Zero", "Replace", "Increment", "Decrement", "Invert"};
constexpr std::string_view kCullings[] = {"Off", "Front", "Back"};
constexpr std::string_view kSwitches[] = {"Off", "On"};

/// One argument of a directive that sets state. Without names it is a number.
struct StateArgument {
    std::string_view directive;
    StateValue PassSource::*member;
    Names names;
};

// Rows of one directive stand in the order of its arguments, since `SetState` hands out the words
// from top to bottom. "@blend One Zero" gives "One" to the source factor and "Zero" to the
// destination factor.
constexpr StateArgument kStateArguments[] = {
    {"@blend", &PassSource::sourceFactor, kBlendFactors},
    {"@blend", &PassSource::destinationFactor, kBlendFactors},
    {"@cull", &PassSource::culling, kCullings},
    {"@depth", &PassSource::depthTest, kComparisons},
    {"@depth", &PassSource::depthWrite, kSwitches},
    {"@colormask", &PassSource::colorMask, {}},
    {"@stencil", &PassSource::stencilTest, kComparisons},
    {"@stencil", &PassSource::stencilReference, {}},
    {"@stencil", &PassSource::stencilOperation, kOperations},
    {"@stencil", &PassSource::stencilReadMask, {}},
    {"@stencil", &PassSource::stencilWriteMask, {}},
};

// `Shader::Variant` keeps one bit for each keyword in a `uint32_t`, so a greater limit needs a
// wider mask there.
constexpr size_t kMaxKeywords = 32;

// A word in square brackets names the property that supplies the value later. Otherwise the result
// is a number, or the word's place in the list: "SourceAlpha" is 5 among the blend factors. Moving
// a name in a list thus changes what it means.
StateValue ParseState(const std::string& word, Names names) {
    if (word.starts_with('[') && word.ends_with(']')) return PropertyId(word.substr(1, word.size() - 2));
    if (names.empty()) return Parse<int>(word);
    const auto found = std::ranges::find(names, word);
    if (found == names.end()) throw FormatError("\"{}\" is none of {}", word, fmt::join(names, ", "));
    return found - names.begin();
}

// Null tells `Declare` that the word is not a texture, so it is read as a number.
Ref<Texture> BlankTexture(std::string_view word) {
    if (word == "white") return PixelTexture::White();
    if (word == "black") return PixelTexture::Black();
    if (word == "clear") return PixelTexture::Clear();
    return nullptr;
}

/// What stands before the first "@pass" is where every pass starts from.
class Parser {
public:
    void Read(const std::string& line, int number) {
        std::istringstream stream(line);
        Words words{std::istream_iterator<std::string>(stream), {}};
        if (words.empty() || !words[0].starts_with('@')) {
            // The line is kept unchanged, blank ones included, so that the line count of the
            // section still fits the file.
            Pass().*section += line + '\n';
            return;
        }
        // Only a "//" that stands as a word of its own begins a comment: "@cull Off // both"
        // leaves "@cull" and "Off". The first word begins with "@", so at least the directive
        // remains.
        words.erase(std::ranges::find(words, "//"), words.end());
        const std::string directive = words[0];
        words.erase(words.begin());
        // Applied first, because the directive may open another section. The "#line" below must
        // land in that one, and after `StartStage` has emptied it.
        Apply(directive, words);
        // The driver's messages then give the file's own line numbers.
        Pass().*section += fmt::format("#line {}\n", number + 1);
    }

    ShaderSource Finish() {
        if (source.name.empty()) throw FormatError("There is no \"@shader NAME\" line");
        // A file without "@pass" has one pass, made of all that was read.
        if (source.passes.empty()) source.passes.push_back(shared);
        for (const PassSource& pass : source.passes) {
            // The "#line" after "@fragment" already fills the section, so this finds passes that
            // neither have that directive nor inherit it.
            if (pass.fragment.empty()) throw FormatError("A pass has no \"@fragment\"");
        }
        return std::move(source);
    }

private:
    // The reference holds only until the next "@pass", which may move the passes in memory.
    PassSource& Pass() { return source.passes.empty() ? shared : source.passes.back(); }

    void Apply(const std::string& directive, const Words& words) {
        if (directive == "@pass") return StartPass(words);
        if (directive == "@vertex") return StartStage(&PassSource::vertex);
        if (directive == "@fragment") return StartStage(&PassSource::fragment);
        // The directives above may stand alone. From here on `words[0]` exists.
        if (words.empty()) throw FormatError("\"{}\" needs a value", directive);
        if (directive == "@shader") {
            source.name = fmt::to_string(fmt::join(words, " "));
        } else if (directive == "@queue") {
            source.queue = Parse<int>(words[0]);
        } else if (directive == "@lod") {
            Pass().lod = Parse<int>(words[0]);
        } else if (directive == "@tag") {
            // The first word is the tag and the rest are its values. Tags, like the name, queue
            // and properties, belong to the whole file even when they stand inside a pass.
            source.tags[words[0]].assign(words.begin() + 1, words.end());
        } else if (directive == "@keywords") {
            if (words.size() > kMaxKeywords) throw FormatError("A pass has at most {} keywords", kMaxKeywords);
            // Replaces the keywords that the pass took over from `shared`; it does not add to
            // them.
            Pass().keywords.assign(words.begin(), words.end());
        } else if (directive == "@property") {
            Declare(words);
        } else {
            SetState(directive, words);
        }
    }

    void StartPass(const Words& words) {
        source.passes.push_back(shared);
        if (!words.empty()) Pass().name = words[0];
        // Lines that follow go to the common section, after the text inherited from `shared`.
        section = &PassSource::common;
    }

    void StartStage(std::string PassSource::*stage) {
        // The inherited text of the stage is dropped, so a pass replaces a shared stage and does
        // not extend it.
        section = stage;
        (Pass().*section).clear();
    }

    void Declare(const Words& words) {
        if (words.size() < 2 || words.size() > 5) throw FormatError("A property has a name and one to four values");
        if (const Ref<Texture> blank = BlankTexture(words[1])) {
            // The default is an empty texture, and the blank one is kept apart as what to show
            // meanwhile.
            source.defaults.SetTexture(words[0], nullptr);
            source.blankTextures[words[0]] = blank;
            return;
        }
        Vec4 value(0);
        // Components that are not given stay 0: the values 1 and 0.5 make (1, 0.5, 0, 0).
        for (size_t i = 1; i < words.size(); ++i) value[static_cast<int>(i) - 1] = Parse<float>(words[i]);
        source.defaults.SetVector(words[0], value);
    }

    void SetState(const std::string& directive, const Words& words) {
        size_t used = 0;
        for (const StateArgument& argument : kStateArguments) {
            // Once the words run out, the remaining arguments keep their values: "@depth Always"
            // leaves depth writing as it was.
            if (argument.directive != directive || used == words.size()) continue;
            Pass().*argument.member = ParseState(words[used++], argument.names);
        }
        // `Apply` has made sure that there is a word, so none used means that no row has this
        // directive.
        if (used == 0) throw FormatError("There is no directive \"{}\"", directive);
        if (used < words.size()) throw FormatError("\"{}\" has too many values", directive);
    }

    ShaderSource source;
    PassSource shared;
    std::string PassSource::*section = &PassSource::common;
};

}  // namespace

ShaderSource ShaderSource::Parse(std::string_view text) {
    Parser parser;
    std::istringstream lines{std::string(text)};
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        try {
            parser.Read(line, number);
        } catch (const Error& error) {
            // Errors from number parsing pass through here as well, and so get their line too.
            // What `Finish` throws concerns the whole file and is not given one.
            throw FormatError("Line {}: {}", number, error.what());
        }
    }
    return parser.Finish();
}

// A tag may have several values, and one equal to `value` is enough. A missing tag gives false.
bool ShaderSource::HasTag(std::string_view tag, std::string_view value) const {
    const auto found = tags.find(tag);
    return found != tags.end() && std::ranges::find(found->second, value) != found->second.end();
}

}  // namespace Platform
