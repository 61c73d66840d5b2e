/*
 * Runs HTTP transfers as operations that a routine can wait for. Each kind of request builds an
 * HttpRequest and gives it to Send, which runs the optional finish step at the end and then marks
 * the operation as succeeded or failed. The transfer field also serves as the mark that something
 * was sent: Send returns early while it is set, and Dispose clears it.
 */
#include "fishing/shell/boot/web_requests.h"

#include "platform/core/log.h"
#include "platform/storage/file.h"
#include "platform/storage/files.h"

namespace Fish {

using namespace Platform;

void WebRequestBase::Send(HttpRequest request, HttpCallback finish) {
    if (transfer) return;
    transfer = HttpClient::Start(std::move(request));
    // The finish step runs even after Dispose, which lets an aborted download delete its partial
    // file. Comparing with the captured transfer then keeps an old ending from completing a newer
    // request.
    transfer->WhenDone([self = Ref(this), sent = transfer, finish] {
        std::string error = sent->Response().error;
        try {
            if (finish) finish(sent->Response());
        } catch (const std::exception& failure) {
            error = failure.what();
        }
        if (self->transfer != sent) return;  // It was disposed of meanwhile.
        error.empty() ? self->Succeed() : self->Fail(error);
    });
}

std::string WebRequestBase::GetError() const {
    return transfer ? fmt::format("URL : {} Error : {}", UrlForLog(URL), ErrorText()) : "";
}

void WebRequestBase::ReportError() const {
    if (transfer) Log::Warning(GetError());
}

void WebRequestBase::Dispose() {
    if (!transfer) return;
    // The field is emptied before Abort, so an ending that Abort brings about already counts as
    // disposed of.
    std::exchange(transfer, nullptr)->Abort();
    Reopen();
}

std::optional<std::string> WebRequestBase::ResponseText() const {
    return IsDone() ? std::optional(transfer->Response().Text()) : std::nullopt;
}

std::optional<Bytes> WebGetRequest::GetData() const {
    return IsDone() ? std::optional(transfer->Response().body) : std::nullopt;
}

void WebPostRequest::SendRequest(std::string_view post, float timeout) {
    if (post.empty()) throw ArgumentError("Web post content is null or empty : {}", UrlForLog(URL));
    Send(HttpRequest::Post(URL, UrlEncode(post), "application/x-www-form-urlencoded", timeout));
}

void WebFileRequest::SendRequest(const std::string& savePath, float timeout) {
    if (savePath.empty()) throw ArgumentError("A download needs a path to be saved under");

    // An aborted transfer ends in a later frame, when the next one to the same path may be under way.
    static int downloads = 0;
    // The counter gives each download its own partial file: two to "a.zip" may write
    // "a.zip.1.part" and "a.zip.2.part".
    const std::string partial = fmt::format("{}.{}.part", savePath, ++downloads);
    const auto file = std::make_shared<std::optional<File>>();

    HttpRequest request = HttpRequest::Get(URL, timeout);
    request.onHead = [file, partial](const HttpResponse&) { file->emplace(partial, File::Mode::Replace); };
    request.onData = [file](ByteSpan piece) { (*file)->Write(piece); };
    Send(std::move(request), [file, partial, savePath](const HttpResponse& response) {
        // Closes the file before it is moved or deleted.
        file->reset();
        response.Succeeded() ? Files::Move(partial, savePath) : Files::Delete(partial);
    });
}

std::optional<std::string> WebHeaderRequest::GetResponseHeader(std::string_view name) const {
    return IsDone() ? transfer->Response().Header(name) : std::nullopt;
}

}  // namespace Fish
