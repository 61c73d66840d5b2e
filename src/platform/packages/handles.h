#pragma once

#include <stop_token>
#include <string>
#include <vector>

#include "platform/core/bytes.h"
#include "platform/core/operation.h"

namespace Platform {

/// A load from a package. While it is valid it holds what it loaded, so that `UnloadUnusedAssets` keeps that.
///
/// An asset lives as long as anything refers to it, so it stays usable after its handle is released. Dropping the
/// last reference to a finished handle releases it too.
class PackageHandle : public Operation {
public:
    /// `unloaded` signals that the package has been destroyed, or has unloaded everything.
    PackageHandle(std::string location, std::stop_token unloaded)
        : location(std::move(location)), unloaded(std::move(unloaded)) {}

    /// As it was asked for.
    const std::string& Location() const { return location; }

    /// False once it is released, or its package is gone or has unloaded everything.
    bool IsValid() const { return !isReleased && !unloaded.stop_requested(); }

    /// Lets go of what it loaded. A load that is under way fails, without calling its `OnCompleted` callbacks.
    /// Releasing again does nothing.
    void Release();

protected:
    virtual void DropContent() {}

    bool wasAbandoned = false;

private:
    std::string location;
    std::stop_token unloaded;
    bool isReleased = false;
};

template <class Self>
class PackageHandleOf : public PackageHandle {
public:
    using PackageHandle::PackageHandle;
    using Completion = Delegate<void(const Ref<Self>&)>;

    /// Runs the callback when the load succeeds or fails, or at once when it has.
    void OnCompleted(Completion callback) {
        if (!callback) return;
        WhenDone([self = Ref(static_cast<Self*>(this)), callback] {
            if (!self->wasAbandoned) callback(self);
        });
    }
};

class AssetHandle : public PackageHandleOf<AssetHandle> {
public:
    using PackageHandleOf::PackageHandleOf;

    /// Empty until the load succeeds, and after release.
    const Ref<Object>& AssetObject() const { return asset; }

    /// The same; also empty when the asset is no `T`.
    template <class T>
    Ref<T> AssetAs() const {
        return asset.As<T>();
    }

private:
    friend class Package;
    void DropContent() override { asset = nullptr; }

    Ref<Object> asset;
};

/// Every asset of one bundle.
class AllAssetsHandle : public PackageHandleOf<AllAssetsHandle> {
public:
    using PackageHandleOf::PackageHandleOf;

    const std::vector<Ref<Object>>& AssetObjects() const { return assets; }

private:
    friend class Package;
    void DropContent() override { assets.clear(); }

    std::vector<Ref<Object>> assets;
};

class RawFileHandle : public PackageHandleOf<RawFileHandle> {
public:
    using PackageHandleOf::PackageHandleOf;

    const Bytes& Data() const { return data; }

private:
    friend class Package;
    void DropContent() override { data = Bytes(); }

    Bytes data;
};

/// Succeeds once the scene's objects are alive.
class SceneHandle : public PackageHandleOf<SceneHandle> {
public:
    using PackageHandleOf::PackageHandleOf;

    /// Lets a load that was started suspended go on to open its scene.
    void Resume();

private:
    friend class Package;
    void DropContent() override { open = nullptr; }

    bool isSuspended = false;
    Callback open;  ///< Set while the scene is loaded but suspended.
};

}  // namespace Platform
