#pragma once

#include <unordered_set>
#include <vector>

#include "fishing/vocabulary.h"
#include "platform/core/bytes.h"

namespace Platform {
class CodeModule;
}

namespace Fish {

class HotUpdateBehaviour;

/// The names that tie the content build to the loader.
namespace HotUpdateDefine {

inline constexpr char kModuleFolder[] = "Assets/GameRes/GameData";
inline constexpr char kAssemblyName[] = "Game";
inline constexpr char kModuleFile[] = "GameData";
inline constexpr char kDebugSymbolsFile[] = "GameDataDebug";
inline constexpr char kEntryClass[] = "HotGame.Main";

}  // namespace HotUpdateDefine

/// Which members a lookup by name considers. Descriptions record no access, so either of the last two finds them all.
enum BindFlags : int32_t { kBindInstance = 4, kBindStatic = 8, kBindPublic = 16, kBindNonPublic = 32 };

/// The bridge to the rules module: loads it from the base package, binds its entry class and passes the frames on to
/// it. The module stays loaded and bound through a tear-down. See docs/rules-module.md. Main thread only.
class HotUpdateManager {
public:
    using Text = const std::string&;
    using Types = std::vector<const Platform::Type*>;

    static HotUpdateManager& Instance();

    /// The module has been started. The rules may clear it, which stops the ticks until the next `StartGame`.
    static bool IsValid;

    /// Loads and binds the module unless it is valid, and starts it. False when it fails its release check. Throws
    /// when it is missing, damaged or made for another build, or when its entry class breaks the contract.
    bool StartGame();

    void UpdateGame() const { Tick(entry.update); }
    void LateUpdateGame() const { Tick(entry.lateUpdate); }
    void FixedUpdateGame() const { Tick(entry.fixedUpdate); }
    /// Also reaches a module that is bound but not valid.
    void DestroyGame() const;

    /// These do nothing, and give none, before the module is bound.
    void CreateHotBehaviour(const Ref<Component>& component, Text className) const;
    void DestroyHotBehaviour(const Ref<Component>& component) const;
    Value GetHotBehaviour(const Ref<HotUpdateBehaviour>& behaviour) const;

    // Members by name (reflection.cpp), of a class that the app describes or, without `isMainAssemblyType`, one that
    // the module does. A missing class or member gives none and has no effect; what the member throws gets through.

    Value GetFieldValue(const Value& target, Text className, Text fieldName, int32_t bindFlags,
                        bool isMainAssemblyType) const;
    void SetFieldValue(const Value& target, Text className, Text fieldName, const Value& value, int32_t bindFlags,
                       bool isMainAssemblyType) const;
    Value GetPropertyValue(const Value& target, Text className, Text propertyName, int32_t bindFlags,
                           bool isMainAssemblyType) const;
    void SetPropertyValue(const Value& target, Text className, Text propertyName, const Value& value, int32_t bindFlags,
                          bool isMainAssemblyType) const;
    /// The types choose the overload: `{&TypeOf<int32_t>(), &TypeOf<int32_t>()}`.
    Value InvokeMethod(const Value& target, Text className, Text methodName, int32_t bindFlags, bool isMainAssemblyType,
                       Args param, const Types& parameterTypes) const;
    Value CreateInstance(Text className, int32_t bindFlags, bool isMainAssemblyType, Args param,
                         const Types& parameterTypes) const;

    /// A file of the base package, checked against its signed manifest. Throws when it is missing or does not match.
    static Platform::Bytes LoadAsset(Text location);
    static Platform::Bytes LoadGameDLLBytes();
    static Platform::Bytes LoadGamePDBBytes();
    /// Also leaves the module's symbols in the writable data folder, where a debugger can be pointed at them.
    void LoadGameDataWithDebug();

private:
    struct EntryPoints {
        void (*start)() = nullptr;
        void (*update)() = nullptr;
        void (*lateUpdate)() = nullptr;
        void (*fixedUpdate)() = nullptr;
        void (*destroy)() = nullptr;
        void (*createBehaviour)(const Ref<Component>&, Text className) = nullptr;
        void (*destroyBehaviour)(const Ref<Component>&) = nullptr;
        bool (*checkRelease)() = nullptr;
        void (*setPlatformDefine)(Text) = nullptr;
        Value (*getBehaviour)(const Ref<HotUpdateBehaviour>&) = nullptr;
    };

    static void Tick(void (*tick)()) {
        if (IsValid && tick) tick();
    }

    void LoadGameData();
    EntryPoints BindEntryClass() const;
    const Platform::Class* FindClass(std::string_view fullName, bool isMainAssemblyType) const;

    const Platform::CodeModule* module = nullptr;
    EntryPoints entry;
    std::unordered_set<const Platform::Class*> moduleClasses;
};

}  // namespace Fish
