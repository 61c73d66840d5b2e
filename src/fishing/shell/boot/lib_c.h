#pragma once

#include <atomic>
#include <stop_token>
#include <vector>

#include "fishing/vocabulary.h"

namespace Fish {

/// Makes new files of old ones and the slices of a downloaded archive, as a JSON description says (docs/content.md).
class LibC {
public:
    using Text = const std::string&;

    struct MergeTask {
        std::string oldfiles;  ///< Its references, each "name=rest", joined by ",".
        int64_t tarpos = 0;
        int64_t tarsize = 0;
        std::string newfile;
        bool failed = false;  ///< Written by the worker that took it.
    };

    /// Tasks that several workers take in order, each exactly once.
    struct Queue {
        std::vector<MergeTask> tasks;
        std::atomic<size_t> next = 0;
    };

    /// The tasks whose references are all there. None, with an error logged, when a folder or a file is missing or the
    /// description is unusable: broken, with a name that leaves its folder, or with a slice outside the archive.
    static std::optional<std::vector<MergeTask>> CheckReference(Text oldDir, Text jsonFile, Text tarFile, Text newDir);

    /// Merges on a thread for each processor. The progress counts the tasks taken, and is 1 at the end, also after a
    /// cancellation. A merge that fails ends in `cbFailed` instead, with the files that it could not make: none when
    /// the description was refused. It does nothing while another merge is running.
    static Platform::Routine MergeAsync(std::string oldDir, std::string jsonFile, std::string tarFile,
                                        std::string newDir, Delegate<void(float)> cbProgress,
                                        Delegate<void(const std::vector<std::string>&)> cbFailed = nullptr);
    /// The workers finish the tasks that they have taken.
    static void MergeCancel();

    /// A worker's loop.
    static void ProcessQueue(Text oldDir, Text tarFile, Queue& queue, const std::stop_token& token);
};

}  // namespace Fish
