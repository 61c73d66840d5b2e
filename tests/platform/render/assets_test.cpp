/*
 * Checks how pictures, shaders, templates and atlases are read from bytes, and what is shown when
 * they are damaged. Some tests call the decoders directly. Others load through an asset source
 * held in memory, where one asset can name another with "@", then draw a frame and count pixels of
 * a given colour. Broken files are reported in the log and drawn as a placeholder, so a loading
 * fault does not stop the drawing.
 */
#include <random>

#include "platform/core/class.h"
#include "platform/core/text.h"
#include "platform/json/json.h"
#include "platform/render/sprite_atlas.h"
#include "platform/scene/template.h"
#include "scenery.h"
#include "support/logged.h"

using namespace Platform;
using namespace Testing;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

struct Files : AssetSource {
    Ref<Object> LoadAsset(std::string_view location, const Class& type) override {
        // Passes itself on as the source, so that what an asset refers to is looked up in the same
        // map. A name that is not in the map throws std::out_of_range.
        return ImportAsset({std::string(location), files.at(std::string(location)), *this}, type);
    }
    std::optional<Bytes> ReadFile(std::string_view location) override { return files.at(std::string(location)); }

    template <class T>
    Ref<T> Load(std::string_view location) {
        return LoadAsset(location, Class::Of<T>()).template As<T>();
    }

    std::map<std::string, Bytes> files;
};

Picture Plain(Color color, int width, int height) {
    return PlainSprite(color, width, height)->GetTexture().As<PixelTexture>()->GetPicture();
}

/// Adds a text chunk after the header. Its checksum is wrong, which a decoder forgives in an optional chunk.
Bytes WithNote(Bytes png, const std::string& key, const std::string& value) {
    // The null between key and value is part of the format: "atlas" and "Hall" make 5 + 1 + 4 = 10
    // bytes.
    const std::string text = key + '\0' + value;
    // The length has four bytes, of which only the last is filled, so the text must stay below 256
    // bytes. The s suffix keeps the nulls, at which a plain literal would end. The final "0000"
    // takes the place of the checksum.
    const std::string chunk = "\0\0\0"s + static_cast<char>(text.size()) + "tEXt" + text + "0000";
    // The signature takes 8 bytes and the header chunk 25, so the first place after them is 33.
    png.insert(png.begin() + 33, chunk.begin(), chunk.end());
    return png;
}

using Assets = PixelTest;

}  // namespace

TEST(Pictures, SurviveEncodingTheRightWayUp) {
    Picture picture = Plain(kRed, 32, 32);
    // Rows count from the bottom, so blue covers the upper half.
    picture.Paste(Plain(kBlue, 32, 16), 0, 16);
    // PNG keeps every value, so the pixels must be equal. JPEG does not, so below it is compared
    // by colour, at points well away from the border between the halves.
    EXPECT_EQ(DecodePicture(EncodePng(picture)).pixels, picture.pixels);

    const auto texture = Make<PixelTexture>();
    texture->Load(EncodeJpeg(picture));
    EXPECT_THAT(texture->GetPixel(4, 4), IsColor(kRed));
    EXPECT_THAT(texture->GetPixel(4, 28), IsColor(kBlue));
    texture->SetPicture(picture);
    // The middle lies between the rows 15 and 16, one red and one blue, so each gives half.
    EXPECT_THAT(texture->GetPixelBilinear(0.5f, 0.5f), IsColor({0.5f, 0, 0.5f, 1}));
}

TEST(Pictures, StartAtTheBottomRow) {
    // One pixel wide: red above blue.
    const std::string png =
        "89504e470d0a1a0a0000000d494844520000000100000002080200000016e32170000000"
        "0d49444154789c63f8cf0002ff01080001ffd990bb350000000049454e44ae426082";
    // Blue comes first, as row 0 is the bottom one, although PNG stores the top row first. Each
    // pixel has four bytes, with an alpha of 255.
    EXPECT_THAT(DecodePicture(FromHex(png)).pixels, ElementsAre(0, 0, 255, 255, 255, 0, 0, 255));
}

TEST(Pictures, AreRefusedByTheirDeclaredSizeAndNeverCrashWhenDamaged) {
    Bytes huge = EncodeJpeg(Plain(kRed, 8, 8));
    const size_t frameHeader = AsChars(huge).find("\xff\xc0");
    // Sets the high bytes of height and width in the JPEG frame header, which turns 8 into 0xf008,
    // or 61,448. At four bytes a pixel such a picture would take about 15 GB, so it has to be
    // refused by its size.
    huge[frameHeader + 5] = huge[frameHeader + 7] = 0xf0;
    EXPECT_THAT([&] { DecodePicture(huge); }, ThrowsMessage<FormatError>(HasSubstr("too large")));

    // A fixed seed makes a failure repeatable.
    std::mt19937 random(1);
    for (const Bytes& sound : {EncodePng(Plain(kRed, 8, 8)), EncodeJpeg(Plain(kRed, 8, 8))}) {
        EXPECT_THROW(DecodePicture(ByteSpan(sound).first(40)), FormatError);
        for (int round = 0; round < 200; ++round) {
            Bytes damaged = sound;
            damaged[random() % damaged.size()] = static_cast<uint8_t>(random());
            // Stands outside the try, so reading the notes must not throw, however the bytes are
            // damaged.
            ReadPictureNotes(damaged);
            // One changed byte may still leave a readable picture, so success is accepted too. An
            // exception of another type fails the test.
            try {
                DecodePicture(damaged);
            } catch (const FormatError&) {
            }
        }
    }
}

TEST(ShaderFiles, AreRefusedWithTheLineAtFault) {
    const std::pair<const char*, const char*> cases[] = {
        {"@shader A\n@blend One Two", "Line 2: \"Two\" is none of Zero"},
        {"@shader A\n\n@bland One", "Line 3: There is no directive"},
        {"@shader A\n@cull Off Off", "too many values"},
        {"@shader A\n@property _Size big", "Line 2"},
        {"@shader A\n@pass", "no \"@fragment\""},
        {"@fragment\n", "@shader NAME"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([text = text] { Make<Shader>(text); }, ThrowsMessage<FormatError>(HasSubstr(message)));
    }
}

TEST_F(Assets, ATemplateDrawsWithItsMeshMaterialShaderAndTexture) {
    Files source;
    source.files["yellow.png"] = EncodePng(Plain({1, 1, 0, 1}, 4, 4));
    source.files["square.mesh"] = ToBytes(R"({"shape": "Quad"})");
    source.files["tint.shader"] = ToBytes(R"(@shader Sea/Tint 2
        @property _Scale 0.5
        @fragment
        uniform sampler2D _MainTex; uniform vec4 _Color; uniform float _Scale;
        void main() { oColor = texture(_MainTex, vUv) * _Color * _Scale; })");
    source.files["tint.material"] =
        ToBytes(R"({"shader": "@tint.shader", "properties": {"_Color": "#00ffff", "_MainTex": "@yellow.png"}})");
    // The template names the mesh and the material, and the material names the shader and the
    // texture, so one read has to follow the whole chain.
    const Json json = ParseJson(R"({"name": "Tile", "position": [32, 32, 0], "scale": 10, "components": {
        "MeshHolder": {"mesh": "@square.mesh"},
        "MeshRenderer": {"materials": ["@tint.material"], "sortingLayer": "Popup"}}})");
    const auto tile = Instantiate(ReadTemplate(json, "tile", &source));
    AddPixelCamera();
    Shoot();
    // Yellow (1, 1, 0) times cyan (0, 1, 1) leaves green, and the shader's default _Scale halves
    // it, as the material does not set one. The quad of one unit is scaled to 10 x 10 pixels.
    EXPECT_EQ(CountPixels({0, 0.5f, 0, 1}), 10 * 10);
    const auto renderer = tile->GetComponent<Renderer>();
    EXPECT_EQ(renderer->SortingLayerName(), "Popup");
    // The shader is found by the name in its text, space included, and not by its file name.
    EXPECT_TRUE(Shader::Find("Sea/Tint 2") == renderer->SharedMaterial()->GetShader());
    EXPECT_THAT(renderer->SharedMaterial()->MainTexture().As<PixelTexture>()->GetPixel(1, 1), IsColor({1, 1, 0, 1}));
}

TEST_F(Assets, BrokenOnesAreNamedAndShowAPlaceholder) {
    const Logged logged;
    Files source;
    source.files["Art/torn.png"] = ToBytes("\x89PNG and no more");
    source.files["Art/torn.shader"] = ToBytes("@shader");
    // Its header is whole, and declares 32 x 32 pixels, which are cut off.
    const Bytes whole = EncodePng(Plain(kRed, 32, 32));
    // The first 33 bytes hold the signature and the header, so the size can be read while the
    // pixels cannot.
    source.files["Art/cut.png"] = Bytes(whole.begin(), whole.begin() + 60);
    AddPixelCamera();
    const auto sprite = AddSprite(kWhite, {16, 16, 0});
    sprite->sprite = source.Load<Sprite>("Art/torn.png");
    sprite->Node()->SetLocalScale(Vec3(50));
    AddQuad(Make<Material>(source.Load<Shader>("Art/torn.shader")), {48, 48, 0});
    const auto cut = AddSprite(kWhite, {16, 48, 0});
    cut->sprite = source.Load<Sprite>("Art/cut.png");
    cut->Node()->SetLocalScale(Vec3(100));
    EXPECT_EQ(cut->sprite->GetTexture()->Size(), Vec2(32, 32));
    // The two torn files are reported on loading. The cut one is decoded when it is first drawn,
    // so its error comes after the frame.
    EXPECT_EQ(logged.Errors().size(), 2u) << "its pixels are not needed yet";

    Shoot();
    // The placeholder for a picture is magenta over half of its 32 x 32 square, the one for a
    // shader over all of it: 512 + 1024 + 512 = 2048.
    EXPECT_EQ(CountPixels(kMagenta), 32 * 32 / 2 + 32 * 32 + 32 * 32 / 2);
    EXPECT_THAT(logged.Errors(),
                ElementsAre(HasSubstr("Art/torn.png"), HasSubstr("Art/torn.shader"), HasSubstr("Art/cut.png")));
}

TEST_F(Assets, ASpriteAsksOnceForItsAtlasAndMovesInWhenItComes) {
    Files source;
    source.files["red.png"] = WithNote(WithNote(EncodePng(Plain(kRed, 8, 4)), "atlas", "Hall"), "border", "1 2 3 0");
    source.files["blue.png"] = EncodePng(Plain(kBlue, 4, 8));
    source.files["Hall.spriteatlas"] = ToBytes(R"({"sprites": ["@blue.png", "@red.png"]})");
    std::vector<SpriteAtlas::Answer> answers;
    SpriteAtlas::Requested() += [&](const std::string& tag, const SpriteAtlas::Answer& answer) {
        EXPECT_EQ(tag, "Hall");
        // Kept instead of called, so that frames are drawn while the sprite still waits for its
        // atlas.
        answers.push_back(answer);
    };
    AddPixelCamera();
    const auto renderer = AddSprite(kWhite, {32, 32, 0});
    renderer->Node()->SetLocalScale(Vec3(400));
    renderer->sprite = source.Load<Sprite>("red.png");
    Shoot();
    Shoot();
    // Two frames were drawn without an answer, yet the request must not be repeated.
    ASSERT_EQ(answers.size(), 1);

    const auto atlas = source.Load<SpriteAtlas>("Hall.spriteatlas");
    answers[0](atlas);
    Shoot();
    // Red and blue now share a page, so the sprite has left its own texture.
    EXPECT_TRUE(renderer->sprite->GetTexture() == atlas->GetSprite("blue")->GetTexture());
    // At this scale the 8 x 4 picture covers 32 x 16 pixels. Blue mixed into its edges would lower
    // the count.
    EXPECT_EQ(CountPixels(kRed), 32 * 16) << "no neighbour bleeds into the enlarged edges";
    EXPECT_EQ(atlas->GetSprite("red")->Border(), Vec4(1, 2, 3, 0));
    EXPECT_FALSE(atlas->GetSprite("green"));
}

TEST(SpriteAtlas, SpillsIntoMorePagesWithoutOverlap) {
    std::vector<Ref<Sprite>> sprites;
    for (int i = 0; i < 12; ++i) {
        // The sizes run from 500 x 900 to 940 x 570, about 6.2 million pixels together. A page of
        // 2048 x 2048 holds about 4.2 million, so one cannot be enough.
        sprites.push_back(Make<Sprite>(Make<PixelTexture>(500 + 40 * i, 900 - 30 * i)));
        sprites.back()->name = std::to_string(i);
    }
    const auto packed = Make<SpriteAtlas>("Big", sprites)->GetSprites();
    ASSERT_EQ(packed.size(), sprites.size());
    for (const Ref<Sprite>& one : packed) {
        EXPECT_LE(std::max(one->GetTexture()->Width(), one->GetTexture()->Height()), 2048);
        EXPECT_LT(std::max(one->OuterUv().z, one->OuterUv().w), 1);
        for (const Ref<Sprite>& other : packed) {
            // Areas are compared within one page, since the same place on two pages is no overlap.
            // A sprite is not compared with itself.
            EXPECT_FALSE(one != other && one->GetTexture() == other->GetTexture() &&
                         one->Area().Overlaps(other->Area()));
        }
    }
}
