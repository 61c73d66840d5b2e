#pragma once

#include <map>
#include <mutex>
#include <set>

#include "devserver/web_message.h"
#include "platform/storage/files.h"

namespace DevServer {

/// The credentials, keys, signatures and signed queries that a server handed out or checked in this run, so that a
/// test can look for each where a client must not keep it in the clear. Any thread may use it.
///
/// The file lists them one a line, as "KIND VALUE", and is written anew by each run of the server. A value shorter
/// than 8 characters is left out, since it would be found by chance in any large file.
class SeenSecrets {
public:
    explicit SeenSecrets(Platform::Path file);

    void Note(std::string_view kind, std::string_view value);
    /// Notes the parameters that carry secrets, and the query or form as sent when a signature covers it.
    void NoteRequest(const Request& request);
    /// Notes the members of a JSON reply, at any depth, whose names are those of credentials.
    void NoteReply(const Reply& reply);

    /// Writes the file, if anything is new.
    void Save();

private:
    const Platform::Path file;
    std::mutex mutex;
    std::set<std::pair<std::string, std::string>> seen;
    bool changed = true;
};

}  // namespace DevServer
