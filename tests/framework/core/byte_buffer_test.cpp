/*
 * Checks the exact bytes that the buffer writes, reads them back, and then tries its limits. The
 * reader and writer positions matter as much as the values: a read or write that fails must leave
 * its position where it was.
 */
#include "framework/core/byte_buffer.h"

#include <gmock/gmock.h>

#include "platform/core/error.h"
#include "platform/core/text.h"

using namespace Platform;
using VelKit::ByteBuffer;

TEST(ByteBuffer, WritesAndReadsTheWireForms) {
    // Numbers are little-endian. A string's length takes two bytes and counts a closing zero, so
    // the 3 bytes of "中" give 4 and an empty string gives 1. A list starts with a count of four
    // bytes.
    const std::string wire =
        "01"
        "feff"
        "00000080"
        "0400e4b8ad00"
        "010000"
        "020000000100000002000000"
        "0000803f000000c0";
    ByteBuffer out(static_cast<int32_t>(wire.size() / 2));
    out.WriteBool(true);
    out.WriteShort(-2);
    out.WriteInt(INT32_MIN);
    out.WriteUTF("中");
    out.WriteUTF("");
    out.WriteListInt({1, 2});
    out.WriteVector2({1, -2});
    EXPECT_EQ(ToHex(out.GetBuffer()), wire);

    ByteBuffer in(FromHex(wire));
    EXPECT_TRUE(in.ReadBool());
    EXPECT_EQ(in.ReadShort(), -2);
    in.DiscardReadBytes();
    // The 3 bytes read so far are dropped and the rest moves to the front, while the capacity
    // stays.
    EXPECT_EQ(in.WriterIndex(), in.Capacity() - 3);
    EXPECT_EQ(in.ReadInt(), INT32_MIN);
    EXPECT_EQ(in.ReadUTF(), "中");
    EXPECT_EQ(in.ReadUTF(), "");
    EXPECT_THAT(in.ReadListInt(), testing::ElementsAre(1, 2));
    EXPECT_EQ(in.ReadVector2(), Vec2(1, -2));
    EXPECT_EQ(in.ReadableBytes(), 0);
}

TEST(ByteBuffer, RefusesLyingInputWithoutMoving) {
    // Lengths that are too small for the closing zero, too large for the data, or negative. In the
    // list of strings the first one is whole and the second is cut off, so the reader has to go
    // back over a good string too.
    const std::pair<std::string, void (*)(ByteBuffer&)> cases[] = {
        {"010203", [](ByteBuffer& in) { in.ReadInt(); }},
        {"0000", [](ByteBuffer& in) { in.ReadUTF(); }},
        {"05004142", [](ByteBuffer& in) { in.ReadUTF(); }},
        {"ffffff7f0100000000000000", [](ByteBuffer& in) { in.ReadListLong(); }},
        {"020000000200410009", [](ByteBuffer& in) { in.ReadListUTF(); }},
        {"01", [](ByteBuffer& in) { in.ReadBytes(-1); }},
        {"01", [](ByteBuffer& in) { in.ReadBytes(INT32_MAX); }},
    };
    for (const auto& [wire, read] : cases) {
        SCOPED_TRACE(wire);
        ByteBuffer in(FromHex(wire));
        EXPECT_THROW(read(in), IndexError);
        EXPECT_EQ(in.ReaderIndex(), 0);
    }
}

TEST(ByteBuffer, WritesAllOfAValueOrNothing) {
    ByteBuffer out(65537);
    // With its closing zero the string counts 65536, one more than two bytes can hold.
    EXPECT_THROW(out.WriteUTF(std::string(65535, 'x')), FormatError);
    out.WriteByte(0);
    // Needs 2 + 65535 = 65537 bytes, the whole buffer, but one is taken. The position of 1 shows
    // that not even the length was written.
    EXPECT_THROW(out.WriteUTF(std::string(65534, 'x')), IndexError);
    EXPECT_EQ(out.WriterIndex(), 1);

    out.Clear();
    out.WriteUTF(std::string(65534, 'x'));
    EXPECT_EQ(out.ReadUShort(), 0xFFFF);
}
