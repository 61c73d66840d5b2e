#include "framework/codec/md5.h"
#include "framework/core/util.h"
#include "platform/core/clock.h"
#include "platform/core/date_time.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/core/random.h"
#include "platform/ui/label.h"

// Time, numbers, digests and text.
namespace VelKit {

using namespace Platform;

namespace {

// Text is parsed, a flag counts as 1 or 0, and an empty value is 0. Other kinds are left to the
// value's own conversion.
double ToDouble(const Value& o) {
    if (const auto* text = o.Peek<std::string>()) return Parse<double>(*text);
    if (const auto* flag = o.Peek<bool>()) return *flag;
    return o.IsNone() ? 0 : o.As<double>();
}

template <class T>
T ToInteger(const Value& o) {
    if (const auto* text = o.Peek<std::string>()) return Parse<T>(*text);
    // An `int64_t` skips the trip through `double`, which is exact only up to 2^53:
    // 9007199254740993 would come back as 9007199254740992.
    return (o.Peek<int64_t>() ? o : Value(Round(ToDouble(o)))).As<T>();
}

}  // namespace

int64_t Util::GetTime() { return Clock::UtcMilliseconds(); }
// The digits of `GetTime`, so UTC milliseconds and not a local date.
std::string Util::GetLocalTime() { return ToText(GetTime()); }
// The calendar fields are taken anew as local time before the conversion.
int64_t Util::ConvertDateTimeToLong(const DateTime& time) { return DateTime::Local(time.Fields()).UnixMilliseconds(); }

int32_t Util::Int(const Value& o) { return ToInteger<int32_t>(o); }
int64_t Util::Long(const Value& o) { return ToInteger<int64_t>(o); }
// Here `Round` is the member below, so two decimals remain: 3.14159 gives 3.14.
float Util::Float(const Value& o) { return static_cast<float>(Round(o)); }
double Util::Round(const Value& o) { return Platform::Round(static_cast<float>(ToDouble(o)), 2); }
int32_t Util::Random(int32_t min, int32_t max) { return Random::Range(min, max); }
float Util::Random(float min, float max) { return Random::Range(min, max); }

std::string Util::md5(std::string_view source) { return MD5::ComputeHashString(source); }
std::string Util::md5file(const Bytes& buffer) { return MD5::ComputeHashString(buffer); }

std::string Util::md5file(Text file) {
    try {
        return MD5::ComputeHashStringFromFile(file);
    } catch (const std::exception& error) {
        throw Error("md5file() fail, error:{}", error.what());
    }
}

// U+00A0 is the no-break space: it looks like a space, but a line does not wrap at it.
std::string Util::ReplaceSpace(std::string_view oristr) { return Replace(oristr, " ", "\u00A0"); }

bool Util::HasCharacter(const Ref<Label>& text, std::string_view str) {
    // Going by code points keeps a character outside the basic plane whole. The first missing one
    // ends the search, and an empty string gives true.
    for (const char32_t character : ToUtf32(str)) {
        if (text->GetFont()->HasCharacter(character)) continue;
        if (IsDebug()) Log::Warning("不包含的字体：" + ToUtf8(std::u32string(1, character)));
        return false;
    }
    return true;
}

// `cmd` is required and the action is optional: "room" with the action "join" gives "room_join",
// and without one just "room".
std::string Util::GetCmdAction(const Json& jobj) {
    const std::string cmd = TextForm(RequireMember(jobj, "cmd"));
    const Json* action = FindMember(Member(jobj, "result"), "action");
    return action ? cmd + "_" + TextForm(*action) : cmd;
}

}  // namespace VelKit
