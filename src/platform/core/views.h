#pragma once

#include "platform/core/value.h"

/// Reading a described list, map or chain field gives a view, not a copy: what a script changes through it, it
/// changes in the field. A view keeps the field's owner alive.
namespace Platform {

/// Positions count from 0, and a bad one throws.
class ListView : public Object {
public:
    virtual size_t Count() const = 0;
    virtual Value Get(size_t index) const = 0;
    virtual void Set(size_t index, const Value& item) = 0;
    virtual void Insert(size_t index, const Value& item) = 0;
    virtual void RemoveAt(size_t index) = 0;
    virtual void Clear() = 0;

    void Add(const Value& item) { Insert(Count(), item); }
};

class MapView : public Object {
public:
    virtual size_t Count() const = 0;
    virtual std::vector<std::pair<Value, Value>> Entries() const = 0;
    virtual bool ContainsKey(const Value& key) const = 0;
    /// None for a missing key.
    virtual Value Get(const Value& key) const = 0;
    virtual void Set(const Value& key, const Value& mapped) = 0;
    virtual bool Remove(const Value& key) = 0;
    virtual void Clear() = 0;
};

class ChainView : public Object {
public:
    virtual void AddListener(const Value& listener) = 0;
    virtual void RemoveListener(const Value& listener) = 0;
    virtual void RemoveAllListeners() = 0;
    virtual void Invoke(Args arguments) = 0;
};

/// A map that stands alone.
Ref<MapView> MakeMap(std::vector<std::pair<Value, Value>> entries);

namespace Detail {

template <class List>
struct ListViewOf final : ListView {
    using Item = typename List::value_type;

    ListViewOf(Value owner, List& list) : owner(std::move(owner)), list(list) {}

    size_t Count() const override { return list.size(); }
    Value Get(size_t index) const override { return Value(static_cast<const Item&>(At(list, index))); }
    void Set(size_t index, const Value& item) override { At(list, index) = item.As<Item>(); }
    void Insert(size_t index, const Value& item) override {
        Item converted = item.As<Item>();
        if (index != list.size()) Get(index);
        list.insert(list.begin() + index, std::move(converted));
    }
    void RemoveAt(size_t index) override {
        Get(index);
        list.erase(list.begin() + index);
    }
    void Clear() override { list.clear(); }

    Value owner;
    List& list;
};

template <class Map>
struct MapViewOf final : MapView {
    using Key = typename Map::key_type;

    MapViewOf(Value owner, Map& map) : owner(std::move(owner)), map(map) {}

    size_t Count() const override { return map.size(); }
    std::vector<std::pair<Value, Value>> Entries() const override { return Value(map).Entries(); }
    bool ContainsKey(const Value& key) const override { return map.count(key.As<Key>()) != 0; }
    Value Get(const Value& key) const override { return ContainsKey(key) ? Value(map.at(key.As<Key>())) : Value(); }
    void Set(const Value& key, const Value& mapped) override {
        map.insert_or_assign(key.As<Key>(), mapped.As<typename Map::mapped_type>());
    }
    bool Remove(const Value& key) override { return map.erase(key.As<Key>()) != 0; }
    void Clear() override { map.clear(); }

    Value owner;
    Map& map;
};

template <class... Parameters>
struct ChainViewOf final : ChainView {
    using Listener = typename Chain<Parameters...>::Listener;

    ChainViewOf(Value owner, Chain<Parameters...>& chain) : owner(std::move(owner)), chain(chain) {}

    void AddListener(const Value& listener) override { chain += listener.As<Listener>(); }
    void RemoveListener(const Value& listener) override { chain -= listener.As<Listener>(); }
    void RemoveAllListeners() override { chain.Clear(); }
    void Invoke(Args arguments) override {
        Apply<void, Parameters...>(chain, arguments, std::index_sequence_for<Parameters...>());
    }

    Value owner;
    Chain<Parameters...>& chain;
};

template <class... Parameters>
Ref<ChainView> MakeChainView(const Value& owner, Chain<Parameters...>& chain) {
    return Make<ChainViewOf<Parameters...>>(owner, chain);
}

}  // namespace Detail
}  // namespace Platform
