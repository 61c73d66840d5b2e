#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/texture.h"

namespace Platform {

/// The name of a shader property, keyword or temporary target, as a number. Making one costs a hash lookup, so code
/// that runs every frame keeps it in a static.
class PropertyId {
public:
    PropertyId() = default;
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    const std::string& Name() const;
    bool operator==(const PropertyId&) const = default;

private:
    int index = 0;
};

/// Numbers and colours are kept as vectors.
using PropertyValue = std::variant<Vec4, Mat4, Ref<Texture>>;

/// Values for a shader's properties. Reading one that is absent, or of another kind, gives zero, the identity or an
/// empty handle.
class PropertyBlock {
public:
    PropertyBlock() = default;

    void SetFloat(PropertyId id, float value) { Set(id, Vec4(value, 0, 0, 0)); }
    void SetInt(PropertyId id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetVector(PropertyId id, Vec4 value) { Set(id, value); }
    void SetColor(PropertyId id, Color value) { Set(id, value.ToVec4()); }
    void SetMatrix(PropertyId id, const Mat4& value) { Set(id, value); }
    void SetTexture(PropertyId id, Ref<Texture> value) { Set(id, std::move(value)); }
    void Set(PropertyId id, PropertyValue value);

    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    int GetInt(PropertyId id) const { return static_cast<int>(GetFloat(id)); }
    Vec4 GetVector(PropertyId id) const;
    Color GetColor(PropertyId id) const { return Color::FromVec4(GetVector(id)); }
    Mat4 GetMatrix(PropertyId id) const;
    Ref<Texture> GetTexture(PropertyId id) const;

    bool HasProperty(PropertyId id) const { return Find(id) != nullptr; }
    /// Null when absent; valid until the block changes.
    const PropertyValue* Find(PropertyId id) const {
        for (const auto& [key, value] : values) {
            if (key == id) return &value;
        }
        return nullptr;
    }

    const std::vector<std::pair<PropertyId, PropertyValue>>& Entries() const { return values; }
    bool IsEmpty() const { return values.empty(); }
    void Clear() { values.clear(); }

private:
    std::vector<std::pair<PropertyId, PropertyValue>> values;
};

/// Names that are switched on.
class KeywordSet {
public:
    void Set(PropertyId keyword, bool enabled);
    bool Contains(PropertyId keyword) const;

private:
    std::vector<PropertyId> keywords;
};

}  // namespace Platform
