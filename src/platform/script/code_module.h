#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/bytes.h"

namespace Platform {

/// The class through which the app calls a code module: a name, and static methods found by theirs.
class EntryClass {
public:
    std::string name;

    template <class Result, class... Args>
    EntryClass& Method(std::string methodName, Result (*function)(Args...)) {
        methods.push_back({std::move(methodName), &typeid(Result(Args...)), reinterpret_cast<Address>(function)});
        return *this;
    }

    /// Null when there is no such method. Throws `TypeError` when it is overloaded or has another signature.
    template <class Signature>
    Signature* Find(std::string_view methodName) const {
        return reinterpret_cast<Signature*>(Look(methodName, typeid(Signature), false));
    }

    /// As `Find`, but throws `KeyError` when there is no such method.
    template <class Signature>
    Signature* Get(std::string_view methodName) const {
        return reinterpret_cast<Signature*>(Look(methodName, typeid(Signature), true));
    }

private:
    using Address = void (*)();

    struct Entry {
        std::string name;
        const std::type_info* signature;
        Address address;
    };

    Address Look(std::string_view methodName, const std::type_info& signature, bool isRequired) const;

    std::vector<Entry> methods;
};

/// A native shared object that was downloaded, and is run from memory. It stays loaded for the rest of the process.
/// Build one with `halmora_code_module`; docs/rules-module.md has the contract. Main thread only.
class CodeModule {
public:
    /// Takes one file of supplementary metadata. Its line "build-id: ID" tells which build the app is; other lines
    /// are passed over. Returns whether there was such a line.
    static bool AcceptMetadata(ByteSpan metadata);

    /// Runs the bytes, so the caller has verified them. Bytes that were loaded before give that module again.
    ///
    /// Throws `FormatError` when they are no module, and `StateError` when it was made for another build than the
    /// metadata names, or no metadata names one. In these cases none of its code has run.
    static const CodeModule& Load(ByteSpan verifiedBytes);

    /// Throws `KeyError` when the module's entry class has another name.
    const EntryClass& GetEntryClass(std::string_view name) const;

private:
    EntryClass entry;
};

}  // namespace Platform

/// Every code module defines this. It is called once, after the module's static initialisers.
///
///     void DescribeEntryClass(Platform::EntryClass& entry) {
///         entry.name = "HotGame.Main";
///         entry.Method("Start", &Main::Start).Method("Update", &Main::Update);
///     }
extern "C" void DescribeEntryClass(Platform::EntryClass& entry);
