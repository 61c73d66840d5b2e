#pragma once

#include "boot/plugins/plugin_event.h"
#include "framework/core/singleton.h"
#include "net/vocabulary.h"

namespace Halmora {

/// The fishing plug-in's status, and its download.
class FISHRes : public VelKit::Singleton<FISHRes> {
public:
    /// Asks the content server what is missing.
    void InitRes() { InitStatus(); }
    void InitStatus();
    void CheckV(int32_t status, int64_t totalSize);

    int32_t GetStatus() const { return m_status; }
    void ChangeStatus(int32_t status) { m_status = status; }
    /// The bytes that the version check found missing.
    int64_t TotalSize() const { return m_totalSize; }

    void PreLoad();
    void StartDown();
    void OnProgress(float percent);
    void OnFinish(bool isSuccess);

private:
    void SendMsgToLua(int32_t status);

    /// Ready until the version check says otherwise: the game's own update flow fetches whatever is missing.
    int32_t m_status = kPluginReady;
    int64_t m_startTime = 0;  ///< Of the download, in milliseconds.
    int64_t m_totalSize = 0;
};

}  // namespace Halmora
