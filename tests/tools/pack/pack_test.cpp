/*
 * Packs small packages made in temporary folders and checks the results from both ends: the bytes
 * and manifest that packing writes, and the assets that a package opened from them gives back. The
 * tests cover repeatable output, the rules that give files their paths, tags and bundles, the
 * conversion of pictures and atlases, and the refusal of faulty content. The component declared
 * here exists so that scenes and templates have references to check.
 */
#include <gmock/gmock.h>

#include "platform/core/describe.h"
#include "platform/core/text.h"
#include "platform/packages/package_files.h"
#include "support/test_package.h"

using namespace Platform;
using namespace Testing;
using namespace std::string_view_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The two fields differ in what they may refer to, an asset or a scene object, so the faults below
// can include a reference to something that exists but has the wrong type.
struct Notice : Component {
    Ref<TextAsset> text;
    Ref<SceneObject> target;
};

// At namespace scope, so the description is handed over during start-up, before a test packs a
// scene that names "Notice".
const Bindings kBindings([] {
    Describe<Notice, Component>("Notice").Field("text", &Notice::text).Field("target", &Notice::target);
});

// The border is on the root and the note on a child, because only the root's data attributes may
// reach the picture.
constexpr auto kPanel = R"(<svg xmlns="http://www.w3.org/2000/svg" width="12" height="7" data-border="1 2 3 4">
    <rect width="12" height="7" fill="red" data-note="not the root's"/></svg>)";

// Keyed by file name, so comparing two maps checks both which files there are and what they hold,
// whatever order the folder lists them in.
std::map<std::string, Bytes> FilesOf(const std::string& folder) {
    std::map<std::string, Bytes> files;
    for (const Path file : Files::List(folder)) files[file.filename()] = Files::Read(file);
    return files;
}

// The two packages get the same files in opposite order, so output that depended on the order of
// writing would differ.
TEST(Pack, GivesTheSameBytesAndChangesOnlyTheChangedBundle) {
    TestPackage first("Hall"), second("Hall");
    const auto before = first.Write("A/one.txt", "1").Write("B/two.txt", "2").Write("C/panel.svg", kPanel).Pack();
    second.Write("C/panel.svg", kPanel).Write("B/two.txt", "2").Write("A/one.txt", "1").Pack();
    EXPECT_EQ(FilesOf(first.Remote()), FilesOf(second.Remote()));

    const auto after = first.Write("A/one.txt", "longer").Pack();
    EXPECT_NE(after.version, before.version);
    // Each folder becomes a bundle of its own, with A at index 0. Only A/one.txt changed, so the
    // digests of bundles 1 and 2 have to stay as they were.
    for (const size_t bundle : {0, 1, 2})
        EXPECT_EQ(after.bundles[bundle].digest == before.bundles[bundle].digest, bundle != 0);
    // The file's content begins 32 bytes into the bundle and runs to its end, so what is left
    // after the cut is exactly the new text.
    const Bytes file = FilesOf(first.Remote()).at(PackageFiles::BundleName("Hall", after.bundles[0]));
    EXPECT_EQ(AsChars(file).substr(32), "longer");
}

TEST(Pack, PlacesTagsAndBundlesFilesByTheRules) {
    const TempDir root;
    // Later rules refine earlier ones: "tags" replaces what was set before, while "moreTags" adds
    // to it. So the Lua file has [lua] without base, the music file has no tags, and version.json,
    // matched by the first and last rules, has [base table]. Files for which no rule names a
    // bundle are grouped by folder.
    root.Write(
        "hall/package.json",
        R"({"name": "Hall", "folders": {".": "Assets/MJ", "Version": "Assets/Version", "../gallery": "Assets/Gallery"},
        "rules": [{"match": "Assets", "tags": ["base"]},
                  {"match": "Assets/MJ/Lua", "tags": ["lua"], "bundle": "tree", "scripts": true},
                  {"match": "*/Music/*.wav", "tags": [], "bundle": "file"},
                  {"match": "*.json", "moreTags": ["table"]}]})");
    // Each file holds its own path as text, so a loaded asset tells which source it came from. The
    // expected rows leave out package.json, content.cmake and .hidden.
    for (const char* file : {"hall/Lua/Data/GameData.lua", "hall/Music/a.wav", "hall/Version/version.json",
                             "gallery/a.txt", "hall/content.cmake", "hall/.hidden", "made/a.txt"}) {
        root.Write(file, file);
    }
    // The addition lands on the same path as gallery/a.txt. The manifest must list that path once,
    // and the load at the end shows that the addition's text wins.
    const Pack::Options options{
        .folder = root / "hall", .additions = {{root / "made", "Assets/Gallery"}}, .loose = root / "loose"};
    const ManifestRecord manifest = Pack::Build(options).manifest;

    std::vector<std::string> rows;
    for (const AssetRecord& asset : manifest.assets) {
        rows.push_back(
            fmt::format("{} [{}] {}", asset.path, Join(asset.tags, " "), manifest.bundles[asset.bundle].name));
    }
    EXPECT_THAT(rows, ElementsAre("Assets/Gallery/a.txt [base] Assets/Gallery",
                                  "Assets/MJ/Lua/Assets.MJ.Lua.Data.GameData.lua.bytes [lua] Assets/MJ/Lua",
                                  "Assets/MJ/Music/a.wav [] Assets/MJ/Music/a.wav",
                                  "Assets/Version/version.json [base table] Assets/Version"));

    // The second build writes into the loose folder that the first one used, so it has to remove
    // the copy of a file whose source is gone.
    Files::Delete(root / "hall/Music/a.wav");
    Pack::Build(options);
    EXPECT_FALSE(Files::Exists(root / "loose/Assets/MJ/Music/a.wav"));
    const Ref<Package> package = Packages::Create("Hall");
    ASSERT_TRUE(Completes(package->InitializeAsync({.playMode = PlayMode::Simulate, .looseFolder = root / "loose"})));
    EXPECT_EQ(AsChars(package->LoadRawFileSync("Assets/Gallery/a")->Data()), "made/a.txt");
}

TEST(Pack, DrawsSvgAndListsAnAtlasesPictures) {
    TestPackage content("Hall");
    // "Commoner" begins with "Common", so an atlas that compared bare prefixes would wrongly take
    // in other.svg.
    const auto package = content.Write("UI/Common/panel.svg", kPanel)
                             .Write("UI/Commoner/other.svg", kPanel)
                             .Write("UI/Common.spriteatlas", R"({"folder": "Common"})")
                             .Open();
    const std::string png(AsChars(package->LoadRawFileSync("UI/Common/panel.png")->Data()));
    // A PNG has 8 bytes of signature and 4 of chunk length before the name IHDR, hence offset 12.
    // Width and height follow as big-endian 32-bit numbers, here 12 and 7. The sv suffix keeps the
    // zero bytes in the literal.
    EXPECT_EQ(png.substr(12, 12), "IHDR\0\0\0\x0c\0\0\0\x07"sv);
    // The chunk's length is 14: 6 for "border", 1 for the zero byte and 7 for "1 2 3 4". The
    // literal is split after \0 because a digit straight after it would be read as part of the
    // escape.
    EXPECT_THAT(png, AllOf(HasSubstr(std::string("\0\0\0\x0etEXtborder\0"
                                                 "1 2 3 4"sv)),
                           testing::Not(HasSubstr("note"))));
    EXPECT_EQ(AsChars(package->LoadRawFileSync("UI/Common")->Data()), R"({"sprites":["@UI/Common/panel.png"]})");
}

TEST(Pack, RefusesFaultyContentAndSaysWhere) {
    // Puts the components on a child called "bar", so that the error has to name the node as well
    // as the fault.
    const auto inNode = [](std::string_view components) {
        return fmt::format(R"({{"children": [{{"name": "bar", "components": {}}}]}})", components);
    };
    // Each row holds a file, its faulty text and the words that the error must contain besides the
    // file's name. The list is empty where the name alone is enough.
    const std::tuple<std::string, std::string, std::vector<std::string>> faults[] = {
        {"a.template", inNode(R"({"Nonsense": {}})"), {"bar", "Nonsense"}},
        {"a.template", inNode(R"({"Notice": {"colour": 1}})"), {"bar", "colour"}},
        {"a.scene", inNode(R"({"Notice": {"text": "@gone"}})"), {"bar", "gone"}},
        {"a.template", inNode(R"({"Notice": {"target": "nowhere"}})"), {"bar", "nowhere"}},
        {"a.template", inNode(R"({"Notice": {"target": "@note"}})"), {"bar", "note.txt"}},
        {"a.template", inNode(R"({"Notice": {"target": "@a"}})"), {"itself"}},
        {"a.template", "{", {}},
        {"a.material", R"({"textures": ["@gone"]})", {"gone"}},
        {"a.svg", "<svg", {}},
        {"package.json", R"({"name": "Hall", "folders": {}, "rules": [{"match": "*", "tag": []}]})", {"tag"}}};

    for (const auto& [file, text, words] : faults) {
        SCOPED_TRACE(text);
        TestPackage content("Hall");
        // note.txt is in every package, so that "@note" finds an asset of the wrong type and not a
        // missing one.
        content.Write("note.txt", "").Write(file, text);
        try {
            content.Pack();
            // Reached only if packing accepted the fault. An exception other than FormatError is
            // not caught here and fails the test through GoogleTest.
            ADD_FAILURE();
        } catch (const FormatError& error) {
            EXPECT_THAT(error.what(), HasSubstr(file));
            for (const std::string& word : words) EXPECT_THAT(error.what(), HasSubstr(word));
        }
        // A refused package must not leave even an empty output folder behind.
        EXPECT_FALSE(Files::FolderExists(content.Remote()));
    }
}

}  // namespace
