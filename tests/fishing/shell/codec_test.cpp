// The bytes and numbers expected here were worked out with a separate script.
#include <gtest/gtest.h>

#include "fishing/shell/net/binary_records.h"
#include "fishing/shell/net/crypto_utility.h"
#include "fishing/shell/net/net_coder.h"
#include "platform/storage/deployment.h"

namespace Fish {
namespace {

using namespace Platform;

Bytes Record(std::string_view spacedHex) { return FromHex("246673" + Replace(spacedHex, " ", "")); }

// Each case pairs a built record with the bytes it must become, big-endian and without gaps. A
// number wider than its field loses its high bytes: 260 is 0x0104 and leaves as 04, and 0x10003
// leaves as 0003. Giving Fire a seventh argument turns command 01 into 0b and adds one last byte.
TEST(GameRecords, LeaveInTheirLayouts) {
    const std::pair<ClientRecord, const char*> cases[] = {
        {ClientRecord::Fire(0x0102030405060708, 77, 260, 0x1234, {1, -2.5f}, 9),
         "01 0102030405060708 000000000000004d 04 1234 3f800000 c0200000 09"},
        {ClientRecord::Fire(1, -1, 2, 0x10003, {0, 1}, 4, 0),
         "0b 0000000000000001 ffffffffffffffff 02 0003 00000000 3f800000 04 00"},
        {ClientRecord::Catch(CMD_TURRET_CATCH_VERIFY2, 1, 2, 3, 4, 5, 0x607, {1, -2.5f}),
         "11 0000000000000001 0000000000000002 03 04 0005 0607 3f800000 c0200000"},
    };
    for (const auto& [record, hex] : cases) EXPECT_EQ(ToHex(record.Bytes()), ToHex(Record(hex)));
}

// The item counts differ in width: command 05 holds 32 bits, so ffffffff reads as -1, while
// command 08 holds 64 bits.
TEST(GameRecords, ArriveAsMessagesUnlessCutShort) {
    const std::string caught = R"("seatId":1,"bulletId":2,"weaponId":3,"fishId":260,"dirx":1.0,"diry":-2.5,"items":)";
    const std::pair<const char*, std::string> cases[] = {
        {"02 01 0002 03 0000000000000004 0000000100000000",
         R"("fire_response","bulletId":1,"weaponId":2,"reason":3,"gold":4,"totalGold":4294967296)"},
        {"03 01 02 0003 3f800000 c0200000 0000000000000004",
         R"("fire_broadcast","seatId":1,"bulletId":2,"weaponId":3,"x":1.0,"y":-2.5,"gold":4)"},
        {"05 01 02 0003 0104 3f800000 c0200000 02 0005 00000006 0007 ffffffff",
         R"("catch_success",)" + caught + R"([{"itemId":5,"count":6},{"itemId":7,"count":-1}])"},
        {"06 01 0102 03", R"("catch_failed","bulletId":1,"fishId":258,"reason":3)"},
        {"08 01 02 0003 0104 3f800000 c0200000 01 0005 0000000100000000",
         R"("catch_success2",)" + caught + R"([{"itemId":5,"count":4294967296}])"},
        {"0c 01 02 0003 04 0000000000000005 0000000000000006",
         R"("turret_fire_response","bulletId":1,"bulletType":2,"weaponId":3,"reason":4,"gold":5,"totalGold":6)"},
        {"0d 01 02 03 0004 3f800000 c0200000 0000000000000005",
         R"("turret_fire_broadcast","seatId":1,"bulletId":2,"bulletType":3,"weaponId":4,"x":1.0,"y":-2.5,"gold":5)"},
        {"0f 01 02 0003 0104 3f800000 c0200000 00", R"("turret_catch_success",)" + caught + "[]"},
        {"10 01 0102 03", R"("turret_catch_failed","bulletId":1,"fishId":258,"reason":3)"},
        {"12 7f", R"("upgrade_protocol","key":127)"},
    };
    for (const auto& [hex, members] : cases) {
        const Bytes record = Record(hex);
        EXPECT_EQ(WriteJson(ReadServerRecord(record).value()), R"({"cmd":)" + members + "}");
        // Starts where just the prefix is left and ends one byte short, so a cut inside a field
        // must throw instead of giving a half-filled message.
        for (size_t length = 3; length < record.size(); ++length) {
            EXPECT_THROW(ReadServerRecord(ByteSpan(record).first(length)), FormatError) << hex;
        }
    }
    // An unknown command gives an empty result, not an exception.
    EXPECT_FALSE(ReadServerRecord(Record("09 00")));
}

TEST(GameCodec, MasksWithTheKeyAndTheKeystream) {
    NetCoder coder;
    coder.Switch({0x7FFE0001, ToBytes("key")});
    Bytes frame(36);
    // Prefix, command and 28 bytes of fields make 32, and the header adds 4. The frame starts with
    // 30303230, the text "0020", which is the payload length in hex.
    EXPECT_EQ(coder.Encode(ClientRecord::Fire(0x0102030405060708, 77, 4, 0x1234, {1, -2.5f}, 9).Bytes(), frame), 36u);
    EXPECT_EQ(ToHex(frame), "303032305bc5849bc2571eb194f08761ea7bc777bb029514a689a4189d6cac74f1aeff9f");

    coder.Switch({.seed = 26});
    for (int slot = 0; slot < 128; ++slot) ASSERT_EQ(coder.AddKey("old"), slot);
    // With 128 slots taken, the next key lands in slot 0 again. The decoding below works only if
    // it has replaced "old" there.
    EXPECT_EQ(coder.AddKey("ab"), 0);
    coder.ApplyRecvKey(0);
    Bytes payload = FromHex("d96d63c65169a62f37d2c8c0993628dba01f103e6a");
    EXPECT_EQ(WriteJson(coder.Decode(payload).value()), R"({"cmd":"鱼"})");
}

// Odd digits are computed, not refused. In "?0z1" the '?' counts as 0 and 'z' as 35, so 35 * 16 +
// 1 = 561. In "g001" the 'g' counts as 16, and 65,537 cut to 16 bits is 1.
TEST(GameCodec, ReadsAnyHeader) {
    for (const auto& [digits, number] : {std::pair{"001A", 26}, {"ffff", 65'535}, {"?0z1", 561}, {"g001", 1}}) {
        EXPECT_EQ(NetCoder::DecodeNumber(AsBytes(digits).first<4>()), number) << digits;
    }
}

TEST(GameKeys, AreEncryptedWithoutPadding) {
    using namespace CryptoUtility;
    // The moduli are decimal texts chosen by index, so with two of them index 2 is out of range.
    Deployment::Use(
        {{"fishing", JsonObject{{"moduli", JsonArray{"77", "1427247692705959880439315947500961989719490561"}}}}});
    EXPECT_EQ(EncryptHexNumber("AbC", 1), "1c5b6b3b4b6c7eeac042d6e7e5c373deab94fc");
    EXPECT_EQ(EncryptHexNumber("5", 1), "4e181748ece8b21d14fcd5a3919cb5d89875c");
    // A result whose first digit would be 9 gets a 0 in front, unlike those above that start with
    // 1 and 4.
    EXPECT_EQ(EncryptHexNumber("102", 1), "090d2b621220097031651102a8e2430e072541");
    EXPECT_EQ(EncryptHexNumber("", 1), "0");
    EXPECT_THROW(EncryptHexNumber("1", 2), IndexError);
    // Here a digit that is not hex counts as 0, so this is 1 * 16 + 0.
    EXPECT_EQ(HexToDecimalString("1g"), "16");
}

}  // namespace
}  // namespace Fish
