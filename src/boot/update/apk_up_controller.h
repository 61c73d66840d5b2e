#pragma once

#include <optional>
#include <string>

namespace Halmora {

/// Fetches the installer of a newer app, and hands it to the host layer, which checks its signature. The address is
/// remembered, so that a later run can go on with an interrupted download. Main thread only.
class ApkUpController {
public:
    using Address = const std::optional<std::string>&;

    static constexpr char kProgressEvent[] = "EventDownProcessKPA";  ///< With the fraction done, as text.
    static constexpr char kFinishEvent[] = "EventDownFinishedKPA";   ///< With a success flag.

    /// Forgets the download of an app version that has since been replaced.
    static void InitAwake();

    /// For scripts: downloads, then has them show the update view. Without an address it takes the remembered one.
    static void StartDown(Address cdnUrl);
    static void CheckApkDnComplete() { StartDown(std::nullopt); }
    static void InsMJ();

    /// For the loading window: downloads, then installs at once.
    static void StartDown2(Address cdnUrl);
    static void CheckApkDnComplete2() { StartDown2(std::nullopt); }

    static void OnProgress(const std::string& fileName, float percent);
    static void OnFinish(const std::string& path, bool isSuccess);
    static void OnFinish2(const std::string& path, bool isSuccess);
    static void OnShowTip();
};

}  // namespace Halmora
