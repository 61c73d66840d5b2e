#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <memory>
#include <string>

#include "platform/packages/manifest.h"

namespace Platform {

enum class PlayMode : int32_t {
    Simulate = 0,  ///< Loose files, unsigned, read as they are now. For development.
    Offline = 1,   ///< Only what is built into the app.
    Host = 2,      ///< What is built in, then the cache, then the content server.
    Web = 3,       ///< As `Host`, but a run never starts from the version that an earlier one saved.
};

/// Where a package's files lie on the content server. Asked on the main thread.
class RemoteServices {
public:
    virtual ~RemoteServices() = default;
    virtual std::string GetRemoteMainURL(const std::string& fileName) const = 0;
    virtual std::string GetRemoteFallbackURL(const std::string& fileName) const = 0;
};

/// The usual layout: a file's address is a base, "/" and its name.
class RemoteFolders : public RemoteServices {
public:
    RemoteFolders(std::string mainURL, std::string fallbackURL)
        : mainURL(std::move(mainURL)), fallbackURL(std::move(fallbackURL)) {}

    std::string GetRemoteMainURL(const std::string& fileName) const override { return mainURL + "/" + fileName; }
    std::string GetRemoteFallbackURL(const std::string& fileName) const override {
        return fallbackURL + "/" + fileName;
    }

private:
    std::string mainURL;
    std::string fallbackURL;
};

/// How bundle files are read. As it stands it reads them unciphered, from the end of their header.
class BundleServices {
public:
    virtual ~BundleServices() = default;

    /// Where the assets begin in a bundle's stream.
    virtual int64_t LoadFromFileOffset() const { return kBundleHeaderSize; }

    /// A seekable stream over the whole file. An override may decipher what it reads.
    virtual std::unique_ptr<std::istream> OpenReadStream(const std::filesystem::path& file) const;

    /// The most that one read asks of the stream.
    virtual int32_t GetManagedReadBufferSize() const { return 1 << 20; }
};

/// Finds the files of a package that reach the device by another way than download. Asked on any thread.
class FileQuery {
public:
    virtual ~FileQuery() = default;

    /// The file's path, or an empty one when it does not come this way.
    virtual std::filesystem::path Find(const std::string& packageName, const std::string& fileName) const = 0;
};

/// A file is built in when the read-only data folder holds it under the package's name.
class BuiltInQuery : public FileQuery {
public:
    std::filesystem::path Find(const std::string& packageName, const std::string& fileName) const override;
};

struct PackageParameters {
    PlayMode playMode = PlayMode::Host;

    /// Needed by `Host` and `Web`.
    std::shared_ptr<RemoteServices> remoteServices;
    std::shared_ptr<BundleServices> bundleServices = std::make_shared<BundleServices>();
    std::shared_ptr<FileQuery> builtInQuery = std::make_shared<BuiltInQuery>();
    /// Files that a store delivers beside the app; none when empty.
    std::shared_ptr<FileQuery> deliveryQuery;

    /// Forgets the cached manifests and the saved version when the app has been installed over another version.
    bool clearManifestsOnNewInstall = false;

    /// The Ed25519 key that manifests must be signed with, in hex. When empty, the deployment file's "packageKey".
    std::string publicKey;

    /// For `Simulate`: what `halmora-pack --loose` wrote. When empty, "Loose/NAME" in the read-only data folder.
    std::filesystem::path looseFolder;
};

}  // namespace Platform
