#include "platform/core/views.h"

namespace Platform {

namespace {

class LooseMap final : public MapView {
public:
    using Entry = std::pair<Value, Value>;

    explicit LooseMap(std::vector<Entry> entries) : entries(std::move(entries)) {}

    size_t Count() const override { return entries.size(); }
    std::vector<Entry> Entries() const override { return entries; }
    bool ContainsKey(const Value& key) const override { return IndexOf(key) < Count(); }
    Value Get(const Value& key) const override { return ContainsKey(key) ? entries[IndexOf(key)].second : Value(); }

    void Set(const Value& key, const Value& mapped) override {
        if (!ContainsKey(key)) entries.emplace_back(key, Value());
        entries[IndexOf(key)].second = mapped;
    }

    bool Remove(const Value& key) override {
        return std::erase_if(entries, [&](const Entry& entry) { return entry.first == key; }) != 0;
    }

    void Clear() override { entries.clear(); }

private:
    size_t IndexOf(const Value& key) const {
        return std::ranges::find_if(entries, [&](const Entry& entry) { return entry.first == key; }) - entries.begin();
    }

    std::vector<Entry> entries;
};

}  // namespace

Ref<MapView> MakeMap(std::vector<std::pair<Value, Value>> entries) { return Make<LooseMap>(std::move(entries)); }

}  // namespace Platform
