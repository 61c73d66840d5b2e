/*
 * Turns a JSON description into merge tasks and works them off on several threads.
 * `CheckReference` checks the inputs and computes each task's slice of the archive. `MergeAsync`
 * puts the tasks into a queue in its own frame, and `Work` starts the workers and polls them once
 * a frame, so the calling thread is never blocked while they are busy. The workers share only the
 * queue: its atomic counter hands out the tasks, and each worker writes to the tasks it took. The
 * results are read after all workers have ended.
 */
#include "fishing/shell/boot/lib_c.h"

#include <future>
#include <thread>

#include <fmt/ranges.h>

#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/packages/merge.h"
#include "platform/storage/files.h"

namespace Fish {

using namespace Platform;

namespace {

// An entry of the description's first element. A missing file is recorded here and not refused,
// since only the new files that use it are affected.
struct Reference {
    std::string text;
    bool exists;
};

std::vector<Reference> ReadReferences(const JsonArray& texts, const std::string& oldDir) {
    std::vector<Reference> references;
    std::vector<size_t> missing;
    for (const Json& element : texts) {
        const std::string text = AsString(element);
        // The part before "=" is the file name looked up below. A comma is refused because
        // `OldFilesOf` joins the texts with commas, and such a text would then look like two
        // references.
        if (!Contains(text, '=') || Contains(text, ',')) throw FormatError("\"{}\" is no reference", text);
        const bool exists = Files::Exists(Files::JoinInside(oldDir, text.substr(0, text.find('='))));
        // The size before the push is the index that this reference is about to get, which is the
        // number that new files use for it.
        if (!exists) missing.push_back(references.size());
        references.push_back({text, exists});
    }
    if (!missing.empty()) Log::Warning("merge - missing ref files: {}", fmt::format("{}", fmt::join(missing, ",")));
    return references;
}

/// None when one of the new file's references is not at hand.
std::optional<std::string> OldFilesOf(const JsonArray& newFile, const std::vector<Reference>& references) {
    std::vector<std::string_view> texts;
    // Elements 0 and 1 are the name and the size, and the rest are indices into the references.
    // For ["a", 300, 0, 2] the result joins the texts of references 0 and 2. A file without
    // references gives an empty text, which still makes a task.
    for (size_t index = 2; index < newFile.size(); ++index) {
        const int number = AsInt(newFile[index]);
        if (number < 0 || number >= std::ssize(references) || !At(references, number).exists) return std::nullopt;
        texts.push_back(At(references, number).text);
    }
    return Join(texts, ",");
}

// Element 0 of the description lists the references, and each later element is a new file. Slices
// have no stored position: they lie one after another in the order of the files.
std::vector<LibC::MergeTask> ReadTasks(const JsonArray& description, const std::string& oldDir, uint64_t archiveSize,
                                       const std::string& newDir) {
    const std::vector<Reference> references = ReadReferences(AsArray(At(description, 0)), oldDir);
    std::vector<LibC::MergeTask> tasks;
    int64_t offset = 0;
    for (size_t index = 1; index < description.size(); ++index) {
        const JsonArray& newFile = AsArray(description[index]);
        const std::string name = AsString(At(newFile, 0));
        const std::string path = Files::JoinInside(newDir, name);
        const int64_t size = AsInt64(At(newFile, 1));
        // Compares with what is left instead of adding, so a huge size cannot overflow. With an
        // archive of 100 bytes and an offset of 60, a size of 50 exceeds the remaining 40 and is
        // refused.
        if (size < 0 || size > static_cast<int64_t>(archiveSize) - offset) {
            throw FormatError("The slice of {} lies outside the archive", name);
        }
        if (const auto oldFiles = OldFilesOf(newFile, references)) tasks.push_back({*oldFiles, offset, size, path});
        // Advances for skipped files too, because their slices are still in the archive. With
        // sizes 10, 20 and 5 the third slice starts at 30, even if the second file made no task.
        offset += size;
    }
    return tasks;
}

/// The workers of the one merge. When its routine is ended half way, they are stopped and waited for.
class Workers {
public:
    static inline Workers* running = nullptr;

    Workers(const std::string& oldDir, const std::string& tarFile, LibC::Queue& queue) {
        // `hardware_concurrency` may return 0 when the number is unknown, and one worker is needed
        // at least.
        for (unsigned count = std::max(std::thread::hardware_concurrency(), 1u); count > 0; --count) {
            // `std::async` copies the two paths and the token into the thread's state, but the
            // queue goes by reference and must outlive the workers.
            threads.push_back(std::async(std::launch::async, &LibC::ProcessQueue, oldDir, tarFile, std::ref(queue),
                                         stop.get_token()));
        }
        running = this;
    }
    ~Workers() {
        // The stop request comes first, because the futures of `std::async` wait for their threads
        // when they are destroyed. Without it that wait would last until the queue was empty.
        Cancel();
        running = nullptr;
    }

    void Cancel() { stop.request_stop(); }
    bool HaveEnded() const {
        return std::ranges::all_of(threads, [](const std::future<void>& thread) {
            // A wait of zero seconds only asks for the state and does not block the frame.
            return thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
    }

private:
    std::stop_source stop;
    std::vector<std::future<void>> threads;
};

// The paths are taken by value so that they live in the routine's frame across the waits. The
// queue belongs to `MergeAsync`, which awaits this routine.
Routine Work(std::string oldDir, std::string tarFile, LibC::Queue& queue, Delegate<void(float)> cbProgress) {
    const Workers workers(oldDir, tarFile, queue);
    size_t reported = 0;
    while (!workers.HaveEnded()) {
        // 1 is kept for the end, which tells that all went well.
        const size_t taken = queue.next;
        // The counter can jump by several tasks between frames, and runs past the size when
        // workers find the queue empty. With 4 tasks, a jump from 0 to 3 reports 0.75 once, and 4
        // or more reports nothing.
        if (cbProgress && taken > reported && taken < queue.tasks.size()) {
            cbProgress(static_cast<float>(taken) / static_cast<float>(queue.tasks.size()));
            reported = taken;
        }
        co_await NextFrame();
    }
}

}  // namespace

std::optional<std::vector<LibC::MergeTask>> LibC::CheckReference(Text oldDir, Text jsonFile, Text tarFile,
                                                                 Text newDir) {
    const char* missing = !Files::FolderExists(oldDir)   ? "old dir"
                          : !Files::Exists(jsonFile)     ? "json file"
                          : !Files::Exists(tarFile)      ? "tar file"
                          : !Files::FolderExists(newDir) ? "new dir"
                                                         : nullptr;
    if (missing) {
        Log::Error("merge - {} not exist", missing);
        return std::nullopt;
    }
    try {
        const Json description = ParseJson(Files::ReadText(jsonFile), jsonFile);
        return ReadTasks(AsArray(description), oldDir, Files::Size(tarFile), newDir);
    } catch (const Error& error) {
        Log::Error("merge - error: {}", error.what());
        return std::nullopt;
    }
}

Routine LibC::MergeAsync(std::string oldDir, std::string jsonFile, std::string tarFile, std::string newDir,
                         Delegate<void(float)> cbProgress, Delegate<void(const std::vector<std::string>&)> cbFailed) {
    if (Workers::running) co_return;
    std::optional<std::vector<MergeTask>> tasks = CheckReference(oldDir, jsonFile, tarFile, newDir);
    // The empty list tells the caller that no task was tried, unlike the list of failed files
    // below.
    if (!tasks && cbFailed) cbFailed({});
    if (!tasks || tasks->empty()) co_return;

    Queue queue{std::move(*tasks)};
    co_await Work(oldDir, tarFile, queue, cbProgress);

    std::vector<std::string> failed;
    // No worker is left at this point, so the flags can be read without a lock. A task that a
    // cancellation left untaken still has its flag at false and is not listed.
    for (const MergeTask& task : queue.tasks) {
        if (task.failed) failed.push_back(task.newfile);
    }
    if (failed.empty() && cbProgress) cbProgress(1);
    if (!failed.empty() && cbFailed) cbFailed(failed);
}

void LibC::MergeCancel() {
    if (Workers::running) Workers::running->Cancel();
}

void LibC::ProcessQueue(Text oldDir, Text tarFile, Queue& queue, const std::stop_token& token) {
    while (!token.stop_requested()) {
        // The atomic increment gives each index to one worker only. With 3 tasks, a fourth call
        // gets 3 and ends its worker. The vector must not change its size while workers run.
        const size_t index = queue.next++;
        if (index >= queue.tasks.size()) return;

        MergeTask& task = queue.tasks[index];
        const MergeStatus status = merge(oldDir, task.oldfiles, tarFile, task.tarpos, task.tarsize, task.newfile);
        task.failed = status != MergeStatus::Merged;
        if (task.failed) Log::Error("merge - failed with status {}: {}", static_cast<int32_t>(status), task.newfile);
    }
}

}  // namespace Fish
