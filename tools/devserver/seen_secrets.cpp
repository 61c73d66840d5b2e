/*
 * Picks secrets out of requests and replies by the names they travel under, and lists them in a
 * file. `NoteRequest` and `NoteReply` do the picking, and both pass each value to `Note`, which
 * filters, removes duplicates and takes the lock. `Save` writes the whole set, sorted by kind and
 * then value. Since `changed` starts out true, the first `Save` writes even an empty list and so
 * replaces that of an earlier run.
 */
#include "devserver/seen_secrets.h"

#include "platform/core/text.h"

namespace DevServer {

using namespace Platform;

namespace {

constexpr size_t kShortest = 8;

// The names under which the account servers and the host take credentials, session ids and the two signatures. The
// client sends "sdk_seesion_id" by this spelling.
constexpr std::string_view kSecretParameters[] = {
    "uuid",  "uuid_v4",   "mac", "token", "snsToken", "authorCode", "passwd",    "password",      "pwd",
    "vcode", "dun_token", "key", "code",  "sign",     "jwttoken",   "bind_code", "sdk_seesion_id"};
constexpr std::string_view kSignatures[] = {"code", "sign"};
constexpr std::string_view kSecretMembers[] = {"token", "jwttoken", "authorCode", "userPwd", "auth_code"};

bool IsAmong(std::span<const std::string_view> names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

}  // namespace

SeenSecrets::SeenSecrets(Path file) : file(std::move(file)) {}

void SeenSecrets::Note(std::string_view kind, std::string_view value) {
    // A line break inside a value would split its entry, as the file has one entry a line.
    if (value.size() < kShortest || value.find_first_of("\r\n") != value.npos) return;
    const std::scoped_lock lock(mutex);
    // The flag is combined, not assigned, so that a value seen before does not cancel a new one
    // that is still to be saved.
    changed |= seen.emplace(kind, value).second;
}

void SeenSecrets::NoteRequest(const Request& request) {
    for (const auto& [name, value] : request.parameters) {
        if (IsAmong(kSecretParameters, name)) Note(name, value);
    }
    if (std::ranges::none_of(kSignatures,
                             [&](std::string_view name) { return request.parameters.contains(std::string(name)); }))
        return;
    // Unlike the parameters, which are decoded, the query and body are noted exactly as they were
    // sent. An empty query is dropped by the length check in `Note`.
    Note("signedQuery", request.query);
    if (Contains(ValueOr(request.headers, "content-type"), "urlencoded")) Note("signedForm", request.body);
}

void SeenSecrets::NoteReply(const Reply& reply) {
    // A `std::function`, so that the lambda can call itself. In {"data": [{"token": "..."}]} it
    // goes through the object and the array to reach the token. A member with a listed name that
    // is not a string is searched but not noted itself.
    const std::function<void(const Json&)> walk = [&](const Json& value) {
        if (const JsonObject* object = value.if_object()) {
            for (const auto& [name, member] : *object) {
                if (member.is_string() && IsAmong(kSecretMembers, name)) Note(name, member.get_string());
                walk(member);
            }
        } else if (const JsonArray* array = value.if_array()) {
            for (const Json& element : *array) walk(element);
        }
    };
    // The type must match exactly, so one with a charset appended is not searched. A body that
    // does not parse becomes null, where the walk ends at once.
    if (reply.contentType == "application/json") walk(TryParseJson(reply.body).value_or(Json()));
}

void SeenSecrets::Save() {
    const std::scoped_lock lock(mutex);
    if (!std::exchange(changed, false)) return;
    std::string lines;
    for (const auto& [kind, value] : seen) lines += kind + " " + value + "\n";
    Files::WriteText(file, lines);
}

}  // namespace DevServer
