/*
 * Checks the wire format in both directions: Frame::Serialize writes a header of four hexadecimal
 * digits and a scrambled payload, and DataHolder gathers stream bytes until whole frames can be
 * taken out. A recorded stream is cut into pieces of every size to show that the cuts do not
 * matter. The remaining tests cover the limits for length, header digits and inflated size.
 */
#include "net/session/frame.h"

#include <gmock/gmock.h>

#include "net/session/data_holder.h"
#include "platform/core/text.h"
#include "platform/crypto/digest.h"
#include "platform/storage/compression.h"

namespace {

using namespace Halmora;
using namespace Platform;
using testing::ElementsAre;

constexpr int32_t kSeed = 0x1A2B;

// Two messages with upper-case headers. Between them are a keep-alive and a payload that does not inflate.
const Bytes kRecordedStream = FromHex(
    "3030314228874915a6b34ae27f52190585afa5a6194e01f9676ce581e4b1ca30303030303030336162633030313840d8531d263d8cc2fa4bdf"
    "f4"
    "414de5cff87105027d5d16e1");

// Feeds the stream in pieces and takes out all complete frames after each one, while an incomplete
// rest waits in the holder for more. A frame without a payload, such as a keep-alive, is listed as
// "none".
std::vector<std::string> TextsFrom(ByteSpan stream, size_t chunk) {
    DataHolder holder(kSeed);
    std::vector<std::string> texts;
    for (size_t at = 0; at < stream.size(); at += chunk) {
        holder.PushData(stream.subspan(at, std::min(chunk, stream.size() - at)));
        while (const auto frame = holder.TakeFrame())
            texts.emplace_back(frame->payload ? AsChars(*frame->payload) : "none");
    }
    return texts;
}

TEST(Frames, AreWrittenAsTheServerReadsThem) {
    // The text has 26 bytes, hence the header 001a. It is scrambled but not deflated.
    EXPECT_EQ(ToHex(Frame::Serialize(kSeed, AsBytes(R"({"cmd":"heart_beat","a":1})"))),
              ToHex(AsBytes("001a")) + "b3d6a812723b54449b0b20afeccff4c2891b70434f34d392e7e8");

    // 0xFFFF is the greatest length four hexadecimal digits can state. A digest stands in for the
    // long payload, and one byte more must throw.
    const Bytes longest = Frame::Serialize(0xFFFF, Bytes(0xFFFF));
    EXPECT_EQ(AsChars(longest).substr(0, 4), "ffff");
    EXPECT_EQ(ToHex(Md5(ByteSpan(longest).subspan(4))), "da6a936a42c3084804f37ef23c48386e");
    EXPECT_THROW(Frame::Serialize(kSeed, Bytes(0x10000)), OverflowError);
}

TEST(Frames, SurviveAnySplitOfTheStream) {
    for (size_t chunk = 1; chunk <= kRecordedStream.size(); ++chunk) {
        SCOPED_TRACE(chunk);
        EXPECT_THAT(TextsFrom(kRecordedStream, chunk),
                    ElementsAre(R"({"cmd":"user_info"})", "none", "none", R"({"cmd":"红点"})"));
    }
}

TEST(Frames, HaveHeadersOfExactlyFourDigits) {
    // Common number parsers accept leading spaces, signs or 0x, which is why each of these needs
    // refusing explicitly.
    for (const char* header : {" 01a", "01a ", "+01a", "-001", "0x1a", "00g0"}) {
        EXPECT_THROW(TextsFrom(AsBytes(header), 4), FormatError) << header;
    }
}

TEST(Frames, ThatInflateBeyondTheLimitAreDropped) {
    const auto sizeAfterTrip = [](size_t size) {
        return TextsFrom(Frame::Serialize(kSeed, Deflate(Bytes(size, 'x'))), 4096).at(0).size();
    };
    EXPECT_EQ(sizeAfterTrip(Frame::kInflateLimit), Frame::kInflateLimit);
    // One byte over the limit costs the payload, not the frame: it still arrives, listed as
    // "none".
    EXPECT_EQ(sizeAfterTrip(Frame::kInflateLimit + 1), std::string("none").size());
}

}  // namespace
