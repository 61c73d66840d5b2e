/*
 * Checks that Inflate and ZipArchive refuse damaged or oversized input and restore the rest. The
 * Zip fixture writes real archives with libzip into a temporary folder, which the tests then open,
 * extract and compare with the files on disk.
 */
#include <gmock/gmock.h>
#include <zip.h>

#include "platform/core/error.h"
#include "platform/core/text.h"
#include "platform/storage/compression.h"
#include "platform/storage/files.h"
#include "platform/storage/zip_archive.h"
#include "support/temp_dir.h"

namespace Platform {
namespace {

using namespace testing;

TEST(Compression, InflatesOnlyWholeStreamsWithinTheLimit) {
    const Bytes hello = FromHex("789ccb48cdc9c90700062c0215");
    // Every cut of the 13-byte stream, from 0 to 12 bytes, must throw rather than return part of
    // the text.
    for (size_t size = 0; size < hello.size(); ++size) EXPECT_THROW(Inflate(ByteSpan(hello).first(size)), FormatError);
    EXPECT_THROW(Inflate(AsBytes("plain text")), FormatError);
    EXPECT_EQ(Inflate(hello), ToBytes("hello"));
    EXPECT_EQ(Inflate(Deflate({})), Bytes());

    const Bytes large(1'000'000, 7);
    EXPECT_THROW(Inflate(Deflate(large), large.size() - 1), OverflowError);
    EXPECT_EQ(Inflate(Deflate(large), large.size()), large);
}

struct Zip : Test {
    void Pack(const std::vector<std::pair<std::string, std::string>>& entries) {
        zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& [name, content] : entries) {
            // The buffer is not copied: libzip reads it in zip_close, so the entries must live
            // until then.
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, content.data(), content.size(), 0), 0);
        }
        ASSERT_EQ(zip_close(archive), 0);
    }

    Testing::TempDir dir;
    std::string file = dir / "course.zip";
    std::string out = dir / "out";
};

TEST_F(Zip, ExtractsFilesAndSkipsFolders) {
    const std::string sound(200'000, 's');
    Pack({{"empty/", ""}, {"a\\b.mp3", sound}, {"note", "new"}});
    dir.Write("out/note", "the old one");
    ZipArchive(file).ExtractTo(out);
    EXPECT_EQ(Files::ReadText(out + "/a/b.mp3"), sound);
    EXPECT_EQ(Files::ReadText(out + "/note"), "new");
    EXPECT_FALSE(Files::FolderExists(out + "/empty"));
    EXPECT_EQ(ZipArchive(file).Read("note"), ToBytes("new"));
}

TEST_F(Zip, AHostileArchiveChangesNothing) {
    Pack({{"good", "1"}, {"../evil", "2"}});
    EXPECT_THAT([&] { ZipArchive(file).ExtractTo(out); },
                ThrowsMessage<ArgumentError>(AllOf(HasSubstr("course.zip"), HasSubstr("../evil"))));

    Pack({{"good", "1"}, {"bomb", std::string(0x1234, 'x')}});
    // The entries hold 1 + 4660 bytes, one more than the limit of 0x1234 = 4660.
    EXPECT_THROW(ZipArchive(file, 0x1234), OverflowError);

    // Sizes are stored low byte first, so 0x1234 appears as 34 12; the edit makes the archive
    // claim 0x0101 = 257 bytes for an entry that inflates to 4660.
    const std::string understated = Replace(AsChars(Files::Read(file)), "\x34\x12", "\x01\x01");
    Files::WriteText(file, understated);
    EXPECT_THAT([&] { ZipArchive(file).ExtractTo(out); }, ThrowsMessage<FormatError>(HasSubstr("course.zip: bomb")));

    Files::WriteText(file, "not an archive");
    EXPECT_THROW(ZipArchive{file}, IoError);
    // The archive is the sole file left, so not even the good entry that precedes a bad one was
    // written.
    EXPECT_THAT(Files::List(dir.Path(), "*", Files::Depth::All), ElementsAre(file));
}

}  // namespace
}  // namespace Platform
