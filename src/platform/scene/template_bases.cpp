/*
 * Resolves "extends" by merging JSON, before any object is made. `Expander` walks a document,
 * expands its children, loads and expands the base it names, and lays the document's own members
 * over that base with `MergeNode`, so the nearest file wins. Bases in other formats pass through
 * the translators that `TemplateFormat` objects have registered.
 */
#include "platform/scene/template_bases.h"

#include "platform/core/lasting.h"
#include "platform/core/ordered_map.h"

namespace Platform {

namespace {

// Templates that extend each other in a ring, or each extend the next many times over, must end in an error.
constexpr int kMaxDepth = 128;
// Counted over one whole expansion, bases included, and not per file.
constexpr int kMaxNodes = 50'000;

OrderedMap<std::string, TemplateFormat::Translate>& Translators() {
    static Lasting<OrderedMap<std::string, TemplateFormat::Translate>> byExtension;
    return *byExtension;
}

void MergeNode(JsonObject& base, const JsonObject& changes);

/// Null in place of a component removes it.
void MergeComponents(JsonObject& base, const JsonObject& changes) {
    for (const auto& component : changes) {
        // Indexing adds a null for a missing key, so a component new to the base takes the branch
        // that copies it whole. A null in the changes is stored as such, for the reader to skip.
        Json& fields = base[component.key()];
        if (!fields.is_object() || !component.value().is_object()) {
            fields = component.value();
            continue;
        }
        // Fields are replaced one by one and not merged deeper: {"sprite": "a", "color": "red"}
        // changed by {"color": "blue"} keeps its sprite and turns blue.
        for (const auto& field : component.value().get_object()) fields.get_object()[field.key()] = field.value();
    }
}

void MergeChildren(JsonArray& base, const JsonArray& changes) {
    // Only inherited children can be matched. Two new children of the same name thus stay two,
    // instead of the second merging into the first.
    const size_t inherited = base.size();
    for (const Json& child : changes) {
        const auto isNamesake = [&](const Json& other) { return Member(other, "name") == Member(child, "name"); };
        // Looked up from `begin()` for each child, since `push_back` may have moved the array.
        const auto namesake = std::find_if(base.begin(), base.begin() + inherited, isNamesake);
        if (namesake == base.begin() + inherited) {
            base.push_back(child);
        } else {
            MergeNode(namesake->get_object(), child.get_object());
        }
    }
}

void MergeNode(JsonObject& base, const JsonObject& changes) {
    for (const auto& member : changes) {
        // A member the base lacks appears here as null, so even "components" or "children" is then
        // simply copied by the last branch.
        Json& target = base[member.key()];
        if (member.key() == "components" && target.is_object()) {
            MergeComponents(target.get_object(), AsObject(member.value()));
        } else if (member.key() == "children" && target.is_array()) {
            MergeChildren(target.get_array(), member.value().get_array());
        } else {
            target = member.value();
        }
    }
}

class Expander {
public:
    explicit Expander(AssetSource* source) : source(source) {}

    JsonObject Expand(const Json& json, int depth) {
        // The document is at depth 0, and each step to a child or a base adds 1. Two files that
        // extend each other therefore fail on reaching depth 129.
        if (depth > kMaxDepth || ++nodes > kMaxNodes)
            throw FormatError("it is too deep or too large, or extends itself");

        JsonObject node;
        for (const auto& member : AsObject(json)) {
            if (member.key() == "children") {
                JsonArray& children = node["children"].emplace_array();
                // Children are expanded before the merge below, so `MergeChildren` meets no
                // "extends" on either side.
                for (const Json& child : AsArray(member.value())) children.emplace_back(Expand(child, depth + 1));
            } else if (member.key() != "extends") {
                node[member.key()] = member.value();
            }
        }
        if (!HasMember(json, "extends")) return node;

        // The base may extend another in turn; that is resolved inside this call, before this
        // node's members are laid over it.
        JsonObject base = Expand(ReadBase(AsString(Member(json, "extends"))), depth + 1);
        MergeNode(base, node);
        return base;
    }

private:
    Json ReadBase(const std::string& location) const {
        // Without a source there is no file, so any "extends" ends in the error below.
        const std::optional<Bytes> file = source ? source->ReadFile(location) : std::nullopt;
        if (!file) throw KeyError("there is no template \"{}\" to extend", location);
        for (const auto& [extension, translate] : Translators()) {
            if (location.ends_with(extension)) return translate({location, *file, *source});
        }
        return ParseJson(AsChars(*file), location);
    }

    AssetSource* source;
    int nodes = 0;
};

}  // namespace

// The extensions share one translator, and declaring an extension again replaces its earlier one.
// `Translators` makes its map on first use, so these objects may be constructed in any order at
// startup.
TemplateFormat::TemplateFormat(std::vector<std::string> extensions, Translate translate) {
    for (std::string& extension : extensions) Translators()[std::move(extension)] = translate;
}

JsonObject ExpandBases(const Json& document, AssetSource* source) { return Expander(source).Expand(document, 0); }

}  // namespace Platform
