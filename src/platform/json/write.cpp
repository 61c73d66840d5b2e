/*
 * Turns a Json value into text. WriteJson makes one Writer for the call, which walks the value
 * recursively and appends to a single string. Arrays and objects share one loop, and overloading
 * picks how an item is written: as a plain value or as a key with its value. The depth kept by
 * that loop drives the indentation.
 */
#include "platform/core/numbers.h"
#include "platform/core/text.h"
#include "platform/json/json.h"

namespace Platform {
namespace {

class Writer {
public:
    explicit Writer(JsonStyle style) : style(style) {}

    void Write(const Json& json) {
        switch (json.kind()) {
            case boost::json::kind::null: text += "null"; break;
            case boost::json::kind::bool_: text += json.get_bool() ? "true" : "false"; break;
            case boost::json::kind::int64: text += ToText(json.get_int64()); break;
            case boost::json::kind::uint64: text += ToText(json.get_uint64()); break;
            case boost::json::kind::double_: WriteDouble(json.get_double()); break;
            case boost::json::kind::string: WriteString(json.get_string()); break;
            case boost::json::kind::array: WriteAll('[', json.get_array(), ']'); break;
            case boost::json::kind::object: WriteAll('{', json.get_object(), '}'); break;
        }
    }

    std::string text;

private:
    void Write(const boost::json::key_value_pair& member) {
        WriteString(member.key());
        text += style.indented ? ": " : ":";
        Write(member.value());
    }

    template <class Items>
    void WriteAll(char open, const Items& items, char close) {
        text += open;
        ++depth;
        for (const auto& item : items) {
            // The iterators are plain pointers, so comparing addresses finds the first item
            // without a counter.
            if (&item != items.begin()) text += ',';
            StartLine();
            Write(item);
        }
        // Lowered before the closing line, so the bracket lines up with the line that opened it.
        // An empty container skips that line and stays "[]" or "{}".
        --depth;
        if (!items.empty()) StartLine();
        text += close;
    }

    void StartLine() {
        if (style.indented) text.append("\n").append(4 * depth, ' ');
    }

    void WriteDouble(double value) {
        // JSON has no infinity or NaN, so they become null.
        const std::string digits = std::isfinite(value) ? ToText(value) : "null";
        text += digits;
        // Digits alone would be read back as an integer, so "3" becomes "3.0". A point, an
        // exponent or the letters of "null" prevent the suffix.
        if (digits.find_first_not_of("-0123456789") == digits.npos) text += ".0";
    }

    void WriteString(std::string_view value) {
        // The two strings run in parallel: a newline is found at index 4, where the second holds
        // 'n'.
        constexpr std::u32string_view kEscaped = U"\"\\\b\f\n\r\t";
        constexpr std::string_view kEscapes = "\"\\bfnrt";
        text += '"';
        for (size_t offset = 0; offset < value.size();) {
            const char32_t point = NextCodePoint(value, offset);
            if (const size_t found = kEscaped.find(point); found != kEscaped.npos) {
                text += {'\\', kEscapes[found]};
            } else if (point < ' ' || (style.asciiOnly && point > '~')) {
                for (int unit : ToUtf16(ToUtf8({&point, 1}))) text += fmt::format("\\u{:04X}", unit);
            } else {
                AppendCodePoint(text, point);
            }
        }
        text += '"';
    }

    JsonStyle style;
    size_t depth = 0;
};

}  // namespace

std::string WriteJson(const Json& json, JsonStyle style) {
    Writer writer(style);
    writer.Write(json);
    return std::move(writer.text);
}

}  // namespace Platform
