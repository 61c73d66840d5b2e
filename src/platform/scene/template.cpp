/*
 * Turns the JSON of a template into a tree of template objects. The bases are expanded first, then
 * `Build` makes objects and components from the top down while queuing each component's fields,
 * and only then are those fields read. `current` follows the object being worked on, so that an
 * error can name its place; on failure the partly built tree is destroyed and the error is
 * rethrown as a `FormatError`.
 */
#include "platform/scene/template.h"

#include "platform/scene/field_reader.h"
#include "platform/scene/template_bases.h"

namespace Platform {

/// Builds the whole tree before it reads any component's fields, since those may refer to any part of it.
class TemplateReader {
public:
    TemplateReader(std::string_view fileName, AssetSource* source) : fileName(fileName), source(source) {}

    Ref<SceneObject> Read(const Json& document) {
        const auto root = Make<SceneObject>(SceneObject::Key(), "");
        // Must be set before `Build`, because `SceneObject::Create` copies the flag from parent to
        // child.
        root->isTemplate = true;
        try {
            // `unread` points into this object, so it must stay in place and unchanged until the
            // fields have been read.
            JsonObject expanded = ExpandBases(document, source);
            // The test looks at the document and not at the expanded form: a name that comes only
            // from a base gives way to the file's own.
            if (!HasMember(document, "name")) expanded["name"] = FileStem();
            Build(root, expanded);
            for (const auto& [component, fields] : unread) {
                current = component->Node();
                FieldReader{source, current}.ReadFields(*fields, component);
            }
            return root;
        } catch (const std::exception& error) {
            const std::string place = current ? fmt::format(", at \"{}\"", current->Path()) : "";
            DestroyNow(root);
            throw FormatError("{}{}: {}", fileName, place, error.what());
        }
    }

private:
    std::string_view FileStem() const {
        // "ui/Dialog.scene.json" gives "Dialog". Without a slash `rfind` gives `npos`, and adding
        // 1 wraps to 0, which keeps the whole name.
        const std::string_view name = fileName.substr(fileName.rfind('/') + 1);
        return name.substr(0, name.find('.'));
    }

    void Build(const Ref<SceneObject>& object, const JsonObject& json) {
        current = object;
        const Json* name = json.if_contains("name");
        object->SetName(AsString(Require(name, "The object's \"name\"")));
        // The object's own members come before its children, whatever their order in the JSON,
        // since the children start from the layer set here.
        for (const auto& member : json) {
            if (member.key() != "name" && member.key() != "children") ReadMember(*object, member.key(), member.value());
        }
        if (const Json* children = json.if_contains("children")) {
            for (const Json& child : children->get_array()) {
                const auto made = SceneObject::Create("", object);
                // Only a default: a "layer" of the child's own replaces it in the `Build` that
                // follows.
                made->SetLayer(object->Layer());
                Build(made, child.get_object());
            }
        }
    }

    void ReadMember(SceneObject& object, std::string_view key, const Json& json) {
        if (key == "components") {
            for (const auto& component : AsObject(json)) AddComponent(object, component.key(), component.value());
        } else if (key == "active") {
            object.SetActive(AsBool(json));
        } else if (key == "tag") {
            object.SetTag(AsString(json));
        } else if (key == "layer") {
            object.SetLayer(json.is_string() ? Layers::Number(AsString(json)) : AsInt(json));
        } else if (key == "position") {
            object.SetLocalPosition(ReadVector(json));
        } else if (key == "rotation") {
            // A single number is a turn about z, so 90 means (0, 0, 90).
            object.SetLocalEulerAngles(json.is_number() ? Vec3(0, 0, AsFloat(json)) : ReadVector(json));
        } else if (key == "scale") {
            // A scale of two numbers says nothing of the depth axis, so `kForward` is added to
            // supply it.
            const bool isFlat = json.is_array() && json.get_array().size() == 2;
            object.SetLocalScale(ReadVector(json) + (isFlat ? kForward : Vec3()));
        } else {
            throw KeyError("an object has no \"{}\"", key);
        }
    }

    void AddComponent(SceneObject& object, std::string_view key, const Json& fields) {
        // Null marks a component that an extending template removed, so none is made. "Image#2" is
        // cut to the class "Image"; a key without "#" is used whole.
        if (!fields.is_null()) unread.emplace_back(object.AddComponent(key.substr(0, key.find('#'))), &fields);
    }

    static Vec3 ReadVector(const Json& json) { return ReadAuthoredValue(json, TypeOf<Vec3>()).As<Vec3>(); }

    std::string_view fileName;
    AssetSource* source;
    Ref<SceneObject> current;
    std::vector<std::pair<Ref<Component>, const Json*>> unread;
};

Ref<SceneObject> ReadTemplate(const Json& document, std::string_view fileName, AssetSource* source) {
    return TemplateReader(fileName, source).Read(document);
}

}  // namespace Platform
