#include "platform/script/code_module.h"

#include <fstream>

#include <gmock/gmock.h>

#include "support/logged.h"

using namespace Platform;
using testing::ElementsAre, testing::IsEmpty, testing::Test;

namespace {

std::string Read(const char* path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

const EntryClass& Load(const std::string& bytes) { return CodeModule::Load(AsBytes(bytes)).GetEntryClass("Tiny.Main"); }

auto OpenDescriptors() { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}); }

struct CodeModules : Test {
    CodeModules() { CodeModule::AcceptMetadata(AsBytes(Read(METADATA))); }

    std::string tiny = Read(TINY_MODULE);
    Testing::Logged logged;
};

TEST_F(CodeModules, OfferTheirMethodsOnlyUnderTheRightSignature) {
    const EntryClass& entry = Load(tiny);
    entry.Get<void(const std::string&)>("Greet")("Mei");
    EXPECT_THAT(logged.Infos(), ElementsAre("tiny module runs", "edition A greets Mei"));
    EXPECT_THROW(entry.Get<void()>("Fail")(), StateError);

    EXPECT_EQ(entry.Find<void()>("LateUpdate"), nullptr);
    EXPECT_THROW(entry.Get<void()>("LateUpdate"), KeyError);
    EXPECT_THROW(entry.Find<bool()>("Start"), TypeError);
    EXPECT_THROW(entry.Find<int()>("Twice"), TypeError);
    EXPECT_THROW(CodeModule::Load(AsBytes(tiny)).GetEntryClass("Other.Main"), KeyError);
}

TEST_F(CodeModules, AreOpenedOncePerContent) {
    EXPECT_EQ(Load(tiny).Get<int()>("Start")(), 1);
    const auto descriptors = OpenDescriptors();
    EXPECT_EQ(Load(Read(TINY_MODULE)).Get<int()>("Start")(), 2);
    EXPECT_EQ(OpenDescriptors(), descriptors);

    tiny.replace(tiny.find("edition A"), 9, "edition B");
    EXPECT_EQ(Load(tiny).Get<int()>("Start")(), 1);
    Load(tiny).Get<void(const std::string&)>("Greet")("Mei");
    EXPECT_EQ(logged.Infos().back(), "edition B greets Mei");
}

TEST_F(CodeModules, RunNoCodeWhenBrokenOrMadeForAnotherBuild) {
    for (const std::string& broken : {std::string(), std::string("a text"), tiny.substr(0, 40), tiny.substr(0, 4000)}) {
        EXPECT_THROW(Load(broken), FormatError);
    }
    EXPECT_FALSE(CodeModule::AcceptMetadata(AsBytes("nothing of use")));
    EXPECT_TRUE(CodeModule::AcceptMetadata(AsBytes("note: newer\nbuild-id: 0123\n")));
    EXPECT_THROW(Load(tiny), StateError);
    EXPECT_THAT(logged.Infos(), IsEmpty());
}

}  // namespace
