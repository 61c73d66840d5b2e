#pragma once

#include <string>
#include <string_view>

namespace Testing {

/// A fresh folder that is deleted, with its content, when this goes.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    ~TempDir();

    const std::string& Path() const { return path; }
    std::string operator/(std::string_view name) const { return path + "/" + std::string(name); }

    /// Writes a file below the folder, and gives its path.
    std::string Write(std::string_view name, std::string_view content) const;

private:
    std::string path;
};

/// Points the writable data folder and the key file into a fresh folder, so that the settings and the protected store
/// start empty and nothing of the user's is touched.
class TempData {
public:
    /// The read-only data folder is the one that the build makes, or an empty one for the test to fill.
    enum class ReadOnly { Built, Empty };

    explicit TempData(ReadOnly readOnly = ReadOnly::Built);

    const TempDir root;
    const std::string writable = root / "data";
    const std::string keyFile = root / "user/protected.key";
};

}  // namespace Testing
