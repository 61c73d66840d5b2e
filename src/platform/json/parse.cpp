/*
 * Parses JSON text into a document, or into a reason with its place. `Read` runs the library's
 * parser over the whole text in one call; the parser reports each piece to `Builder`, which
 * assembles the values on a stack. `ParseJson` turns a failure into an exception, and
 * `TryParseJson` drops the reason and returns nothing.
 */
#include <algorithm>

#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/value_stack.hpp>

#include "platform/core/numbers.h"
#include "platform/core/text.h"
#include "platform/json/json.h"

namespace Platform {
namespace {

using Code = boost::json::error_code;
using View = boost::json::string_view;

/// Builds the document. The library's own builder is not used because its doubles can be off in the last digit.
struct Builder {
    static constexpr size_t max_object_size = JsonObject::max_size();
    static constexpr size_t max_array_size = JsonArray::max_size();
    static constexpr size_t max_key_size = boost::json::string::max_size();
    static constexpr size_t max_string_size = boost::json::string::max_size();

    // clang-format off
    bool on_document_begin(Code&) { stack.reset(); return true; }
    bool on_document_end(Code&) { return true; }
    bool on_object_begin(Code&) { return true; }
    // The members' keys and values are already on the stack; this replaces the top `size` pairs
    // with one object. Of members with the same key, the last one stays.
    bool on_object_end(size_t size, Code&) { stack.push_object(size); return true; }
    bool on_array_begin(Code&) { return true; }
    bool on_array_end(size_t size, Code&) { stack.push_array(size); return true; }
    bool on_key_part(View part, size_t, Code&) { stack.push_chars(part); return true; }
    bool on_key(View rest, size_t, Code&) { stack.push_key(rest); return true; }
    bool on_string_part(View part, size_t, Code&) { stack.push_chars(part); return true; }
    bool on_string(View rest, size_t, Code&) { stack.push_string(rest); return true; }
    // Nothing needs collecting here: a number is split only between buffers, and `Read` passes a
    // single one, so `on_double` sees all the digits.
    bool on_number_part(View, Code&) { return true; }
    bool on_int64(int64_t value, View, Code&) { stack.push_int64(value); return true; }
    bool on_uint64(uint64_t value, View, Code&) { stack.push_uint64(value); return true; }
    bool on_bool(bool value, Code&) { stack.push_bool(value); return true; }
    bool on_null(Code&) { stack.push_null(); return true; }
    bool on_comment_part(View, Code&) { return true; }
    bool on_comment(View, Code&) { return true; }
    // clang-format on

    bool on_double(double rough, View digits, Code&) {
        stack.push_double(TryParse<double>(digits).value_or(rough));
        return true;
    }

    boost::json::value_stack stack;
};

struct Outcome {
    std::optional<Json> document;
    std::string problem;  ///< "line:column: reason"
};

// The place just past what was read. After "{", a line break and two spaces, it is 2:3; with
// nothing read, it is 1:1.
std::string PlaceAfter(std::string_view read) {
    const size_t lineEnd = read.rfind('\n');
    const std::string_view line = lineEnd == read.npos ? read : read.substr(lineEnd + 1);
    return fmt::format("{}:{}", std::ranges::count(read, '\n') + 1, Length(line) + 1);
}

Outcome Read(std::string_view raw) {
    const std::string text = LoadText(AsBytes(raw));
    boost::json::parse_options options;
    options.max_depth = 128;
    options.allow_comments = options.allow_trailing_commas = options.allow_invalid_utf8 = true;

    boost::json::basic_parser<Builder> parser(options);
    Code code;
    // The `false` says that no more text follows, so an unfinished document such as "[1" is an
    // error and not a pause.
    const size_t read = parser.write_some(false, text.data(), text.size(), code);
    // The parser stops without an error once the document is complete, so "{} x" is caught only by
    // comparing the lengths.
    if (!code && read == text.size()) return {parser.handler().stack.release()};
    const std::string reason = code ? code.message() : "text after the document";
    return {std::nullopt, PlaceAfter(std::string_view(text).substr(0, read)) + ": " + reason};
}

}  // namespace

Json ParseJson(std::string_view text, std::string_view sourceName) {
    Outcome outcome = Read(text);
    if (!outcome.document) throw FormatError("{}:{}", sourceName, outcome.problem);
    return std::move(*outcome.document);
}

std::optional<Json> TryParseJson(std::string_view text) { return Read(text).document; }

}  // namespace Platform
