#pragma once

#include "fishing/vocabulary.h"
#include "platform/http/http.h"

namespace Fish {

/// A web request that a routine waits for. It is sent once; after `Dispose` it can be sent again.
///
///     const auto request = Make<WebGetRequest>(url);
///     request->SendRequest(30);
///     co_await request;
///     if (!request->HasError()) Show(*request->GetText());
///
/// Time limits are in seconds. What is read from the response is none until the request is done.
class WebRequestBase : public Platform::Operation {
public:
    explicit WebRequestBase(std::string url) : URL(std::move(url)) {}

    std::string URL;

    /// It has ended with a network error or an error status.
    bool HasError() const { return IsDone() && !Succeeded(); }
    /// Empty when nothing was sent. It is meant for the log, so it leaves out the query.
    std::string GetError() const;
    void ReportError() const;
    /// 0 until a response has come.
    int64_t HTTPCode() const { return IsDone() ? transfer->Response().status : 0; }

    /// Aborts the transfer and forgets it.
    void Dispose();

protected:
    /// Does nothing when one was sent already. `finish` sees the response first, and what it throws is the error.
    void Send(Platform::HttpRequest request, Platform::HttpCallback finish = nullptr);
    std::optional<std::string> ResponseText() const;

    Ref<Platform::HttpTransfer> transfer;
};

class WebGetRequest : public WebRequestBase {
public:
    using WebRequestBase::WebRequestBase;

    void SendRequest(float timeout) { Send(Platform::HttpRequest::Get(URL, timeout)); }
    std::optional<Platform::Bytes> GetData() const;
    std::optional<std::string> GetText() const { return ResponseText(); }
};

class WebPostRequest : public WebRequestBase {
public:
    using WebRequestBase::WebRequestBase;

    /// The text is escaped as form data. Throws `ArgumentError` when it is empty.
    void SendRequest(std::string_view post, float timeout);
    void SendRequest(const Platform::FormFields& form, float timeout) {
        Send(Platform::HttpRequest::PostForm(URL, form, timeout));
    }
    std::optional<std::string> GetResponse() const { return ResponseText(); }
};

class WebFileRequest : public WebRequestBase {
public:
    using WebRequestBase::WebRequestBase;

    /// The file appears only when it is whole. Throws `ArgumentError` for an empty path.
    void SendRequest(const std::string& savePath, float timeout);
    /// In percent.
    float DownloadProgress() const { return transfer ? transfer->Progress() * 100 : 0; }
    uint64_t DownloadedBytes() const { return transfer ? transfer->ReceivedBytes() : 0; }
};

class WebHeaderRequest : public WebRequestBase {
public:
    using WebRequestBase::WebRequestBase;

    void SendRequest(float timeout) { Send(Platform::HttpRequest::Head(URL, timeout)); }
    std::optional<std::string> GetResponseHeader(std::string_view name) const;
};

}  // namespace Fish
