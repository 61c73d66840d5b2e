/*
 * Fetches files over HTTP on the calling thread and throws on failure. A small file is gathered in
 * memory and handed to a callback, which may reject it and so send the loop to the second address.
 * A bundle is appended to a partial file while the digest follows its bytes, and only a file of
 * the right size and digest takes the final name. A claim on that name, held from before the first
 * look at the cache, keeps other threads out.
 */
#include "platform/packages/fetch.h"

#include <condition_variable>
#include <mutex>
#include <set>

#include "platform/core/error.h"
#include "platform/core/lasting.h"
#include "platform/core/text.h"
#include "platform/crypto/digest.h"
#include "platform/http/http.h"
#include "platform/storage/file.h"

namespace Platform {
namespace {

constexpr size_t kLargestSmallFile = 64 << 20;
constexpr int kRangeNotSatisfiable = 416;

/// The sole right, among this process's threads, to write a file.
class Claim {
public:
    Claim(Path claimed, std::stop_token stop) : path(std::move(claimed)) {
        std::unique_lock lock(All().mutex);
        // The insertion is both the test and the taking, under one lock, so two threads cannot
        // both find the path free. When a stop ends the wait, the constructor throws and no
        // destructor runs, so the owner's entry stays.
        if (!All().released.wait(lock, stop, [&] { return All().paths.insert(path).second; })) {
            throw IoError("The download was stopped");
        }
    }
    Claim(const Claim&) = delete;

    ~Claim() {
        const std::scoped_lock lock(All().mutex);
        All().paths.erase(path);
        // Waiters for different paths share one condition, so waking just one could pick a thread
        // that this path does not concern.
        All().released.notify_all();
    }

private:
    struct Claims {
        std::mutex mutex;
        std::condition_variable_any released;
        std::set<Path> paths;
    };

    static Claims& All() {
        static Lasting<Claims> claims;
        return *claims;
    }

    Path path;
};

/// The beginning of a bundle, on disk, with the digest of its bytes so far.
class PartialBundle {
public:
    PartialBundle(const BundleRecord& bundle, Path target) : bundle(bundle), target(std::move(target)) {
        if (size > bundle.size) Restart();
        // The digest must cover the bytes of earlier attempts before new ones are added.
        if (size > 0) digest.AddFile(path);
    }

    int64_t Size() const { return size; }

    void Restart() {
        file = File(path, File::Mode::Replace);
        digest.Finish();
        size = 0;
    }

    /// A server may ignore the range that was asked for, and send the whole file.
    void ContinueAt(std::optional<uint64_t> start) {
        // With 500 bytes on disk, a start of 500 goes on and a start of 0 begins again from an
        // empty file. Any other answer, none included, empties the file and throws.
        if (start == static_cast<uint64_t>(size)) return;
        Restart();
        if (start != 0u) throw IoError("the server sent a range that was not asked for");
    }

    void Add(ByteSpan piece) {
        // With 90 of 100 bytes on disk, a piece of 11 is refused before any of it is written.
        if (std::ssize(piece) > bundle.size - size) Refuse("it is longer than the manifest says");
        file.Write(piece);
        digest.Add(piece);
        size += std::ssize(piece);
    }

    void CheckAndKeep() {
        if (size < bundle.size) Refuse("it is shorter than the manifest says");
        if (ToHex(digest.Finish()) != bundle.digest) Refuse("its digest is not the one in the manifest");
        Files::Move(path, target);
    }

private:
    [[noreturn]] void Refuse(const char* reason) {
        // The bytes on disk have to go, or the next attempt would go on from them and be refused
        // again.
        Restart();
        throw FormatError(reason);
    }

    const BundleRecord& bundle;
    const Path target;
    // The order of declaration matters from here: the file is opened at this path, and the size is
    // read from the file.
    const Path path = PartialPathOf(target);
    File file{path, File::Mode::Append};
    int64_t size = static_cast<int64_t>(file.Size());
    Digest digest{Digest::Sha256};
};

Bytes FetchWhole(const std::string& url, float timeLimit, std::stop_token stop) {
    Bytes body;
    HttpRequest request = HttpRequest::Get(url, timeLimit);
    request.onData = [&](ByteSpan piece) {
        // Checked before the piece is stored, so the body never grows past 67,108,864 bytes.
        if (body.size() + piece.size() > kLargestSmallFile) throw IoError("it is too long");
        body.insert(body.end(), piece.begin(), piece.end());
    };
    const HttpResponse response = HttpClient::Fetch(request, stop);
    if (!response.Succeeded()) throw IoError("{}: {}", UrlForLog(url), response.error);
    return body;
}

}  // namespace

void FetchSmallFile(const Addresses& addresses, float timeLimit, std::stop_token stop,
                    const std::function<void(const Bytes&)>& accept) {
    if (addresses[0] == addresses[1]) return accept(FetchWhole(addresses[0], timeLimit, stop));
    std::vector<std::string> failures;
    for (const std::string& url : addresses) {
        try {
            // Content that `accept` rejects with an `Error` counts as a failure of this address.
            // With a limit of 60, each address gets 30 seconds.
            return accept(FetchWhole(url, timeLimit / 2, stop));
        } catch (const Error& error) {
            failures.push_back(error.what());
        }
    }
    throw IoError(Join(failures, "; "));
}

void FetchBundle(const PackageCache& cache, const BundleRecord& bundle, const std::string& url, float timeLimit,
                 std::stop_token stop, const std::function<void(int64_t)>& onProgress) {
    // Declared before `partial`, so it is destroyed after it, and the next thread gets in only
    // when this one is done with the file.
    const Claim claim(cache.BundlePath(bundle), stop);
    if (cache.Holds(bundle)) return onProgress(bundle.size);

    PartialBundle partial(bundle, cache.BundlePath(bundle));
    // A partial file that is already complete needs no request and goes straight to the check.
    if (partial.Size() < bundle.size) {
        HttpRequest request = HttpRequest::Get(url, timeLimit);
        request.rangeStart = partial.Size();
        request.onHead = [&](const HttpResponse& head) { partial.ContinueAt(head.RangeStart()); };
        request.onData = [&](ByteSpan piece) {
            partial.Add(piece);
            onProgress(partial.Size());
        };
        const HttpResponse response = HttpClient::Fetch(request, stop);
        // The server has nothing from that offset on, so the next attempt must begin at 0. Other
        // failed responses leave the bytes for it to go on from.
        if (response.status == kRangeNotSatisfiable) partial.Restart();
        if (!response.Succeeded()) throw IoError(response.error);
    }
    partial.CheckAndKeep();
    onProgress(bundle.size);
}

}  // namespace Platform
