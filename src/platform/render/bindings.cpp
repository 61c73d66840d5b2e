/*
 * Describes the rendering types, their enums and the screen, quality and debug drawing settings
 * under text names. Five functions, grouped by subject, do the work and are handed over in the
 * array at the end. A type that names a base lists only what it adds. The text is separate from
 * the C++ name, so a member can be renamed by changing its pointer alone, while changing the text
 * changes the name it is described under.
 */
#include "platform/core/describe.h"
#include "platform/render/camera.h"
#include "platform/render/debug_draw.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/projector.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_atlas.h"
#include "platform/render/sprite_renderer.h"

namespace Platform {
namespace {

using Name = std::string_view;

void DescribePictures() {
    DescribeEnum<TextureFilter>("TextureFilter",
                                {{"Nearest", TextureFilter::Nearest}, {"Bilinear", TextureFilter::Bilinear}});
    DescribeEnum<TextureWrap>("TextureWrap", {{"Repeat", TextureWrap::Repeat}, {"Clamp", TextureWrap::Clamp}});
    // The common base of textures, sprites, atlases, shaders, materials and meshes, which is why
    // `name` is listed only here.
    Describe<GraphicsAsset>("GraphicsAsset").State("name", &GraphicsAsset::name);
    // The size has getters only, so it cannot be set through the description; the sampling
    // settings are plain members.
    Describe<Texture, GraphicsAsset>("Texture")
        .Property("width", &Texture::Width)
        .Property("height", &Texture::Height)
        .State("filter", &Texture::filter)
        .State("wrap", &Texture::wrap)
        .State("mipmaps", &Texture::mipmaps);
    // Values in braces after a function fill in for trailing arguments that are left out.
    // `EncodeJpeg` then receives 75, and `ReadPixels` receives 0 for its last two.
    Describe<PixelTexture, Texture>("PixelTexture")
        .Constructor<int, int>()
        .Method("Load", &PixelTexture::Load)
        .Method("GetPixel", &PixelTexture::GetPixel)
        .Method("SetPixel", &PixelTexture::SetPixel)
        .Method("ReadPixels", &PixelTexture::ReadPixels, {0, 0})
        .Method("EncodePng", &PixelTexture::EncodePng)
        .Method("EncodeJpeg", &PixelTexture::EncodeJpeg, {75});
    Describe<RenderTexture, Texture>("RenderTexture")
        .StaticMethod("GetTemporary",
                      [](int width, int height, int depthBits) {
                          // Packs the three numbers into the single argument that `GetTemporary`
                          // takes. With only a width and a height given, `depthBits` is 0.
                          return RenderTexture::GetTemporary({width, height, depthBits});
                      },
                      {0})
        .StaticMethod("ReleaseTemporary", &RenderTexture::ReleaseTemporary)
        .Method("Release", &RenderTexture::Release);
    // A sprite is made from a whole texture or from an area of one, where the last number is 100
    // unless given. Its properties have no setters, so a different area or pivot calls for a new
    // sprite.
    Describe<Sprite, GraphicsAsset>("Sprite")
        .Constructor<Ref<Texture>>()
        .Constructor<Ref<Texture>, Rect, Vec2, float>({100.f})
        .Property("texture", &Sprite::GetTexture)
        .Property("area", &Sprite::Area)
        .Property("size", &Sprite::Size)
        .Property("pivot", &Sprite::Pivot)
        .Property("border", &Sprite::Border)
        .Property("pixelsPerUnit", &Sprite::PixelsPerUnit);
    // An atlas has no constructor here and its properties are read-only, so the description only
    // lets sprites be looked up in it.
    Describe<SpriteAtlas, GraphicsAsset>("SpriteAtlas")
        .Property("tag", &SpriteAtlas::Tag)
        .Property("spriteCount", &SpriteAtlas::SpriteCount)
        .Method("GetSprite", &SpriteAtlas::GetSprite)
        .Method("GetSprites", &SpriteAtlas::GetSprites);
}

void DescribeMaterials() {
    // The global setters write to the one set of values behind `Shader::Globals()`, and
    // `SetKeyword` to the global keywords, not to any single material. They are lambdas because
    // those sets are reached through an accessor, which a plain member pointer cannot express.
    Describe<Shader, GraphicsAsset>("Shader")
        .Property("isSupported", &Shader::IsSupported)
        .StaticMethod("Find", &Shader::Find)
        .StaticMethod("SetGlobalFloat", [](Name id, float value) { Shader::Globals().SetFloat(id, value); })
        .StaticMethod("SetGlobalVector", [](Name id, Vec4 value) { Shader::Globals().SetVector(id, value); })
        .StaticMethod("SetGlobalColor", [](Name id, Color value) { Shader::Globals().SetColor(id, value); })
        .StaticMethod("SetGlobalTexture", [](Name id, Ref<Texture> value) { Shader::Globals().SetTexture(id, value); })
        .StaticMethod("SetKeyword", [](Name keyword, bool on) { Shader::GlobalKeywords().Set(keyword, on); });
    // The lambdas only forward. Each settles one signature, with the id as text, so the
    // description does not depend on how `Material` declares or overloads the function. A new
    // value type needs its own pair here; `SetInt` has no matching getter.
    Describe<Material, GraphicsAsset>("Material")
        .Constructor<Ref<Shader>>()
        .Property("shader", &Material::GetShader, &Material::SetShader)
        .Property("color", &Material::MainColor, &Material::SetMainColor)
        .Property("mainTexture", &Material::MainTexture, &Material::SetMainTexture)
        .Property("renderQueue", &Material::GetRenderQueue, &Material::SetRenderQueue)
        .Method("Copy", &Material::Copy)
        .Method("HasProperty", [](Material& self, Name id) { return self.HasProperty(id); })
        .Method("GetFloat", [](Material& self, Name id) { return self.GetFloat(id); })
        .Method("SetFloat", [](Material& self, Name id, float value) { self.SetFloat(id, value); })
        .Method("SetInt", [](Material& self, Name id, int value) { self.SetInt(id, value); })
        .Method("GetVector", [](Material& self, Name id) { return self.GetVector(id); })
        .Method("SetVector", [](Material& self, Name id, Vec4 value) { self.SetVector(id, value); })
        .Method("GetColor", [](Material& self, Name id) { return self.GetColor(id); })
        .Method("SetColor", [](Material& self, Name id, Color value) { self.SetColor(id, value); })
        .Method("GetTexture", [](Material& self, Name id) { return self.GetTexture(id); })
        .Method("SetTexture", [](Material& self, Name id, Ref<Texture> value) { self.SetTexture(id, value); })
        .Method("EnableKeyword", [](Material& self, Name keyword) { self.EnableKeyword(keyword); })
        .Method("DisableKeyword", [](Material& self, Name keyword) { self.DisableKeyword(keyword); });
    // The two ready-made meshes are static and read through functions. Of a mesh's contents only
    // the counts are described, so its vertices cannot be reached from here.
    Describe<Mesh, GraphicsAsset>("Mesh")
        .StaticProperty("quad", &Mesh::Quad)
        .StaticProperty("cube", &Mesh::Cube)
        .Property("vertexCount", &Mesh::VertexCount)
        .Property("submeshCount", &Mesh::SubmeshCount);
}

void DescribeCameras() {
    using enum CameraEvent;
    // Texts are paired with enumerators, not with numbers, so the enum can be reordered without
    // touching this list. A new enumerator has no text until it is added here.
    DescribeEnum<CameraEvent>("CameraEvent", {{"BeforeOpaque", BeforeOpaque},
                                              {"AfterOpaque", AfterOpaque},
                                              {"BeforeOpaqueImageEffects", BeforeOpaqueImageEffects},
                                              {"BeforeTransparent", BeforeTransparent},
                                              {"AfterTransparent", AfterTransparent},
                                              {"BeforeImageEffects", BeforeImageEffects},
                                              {"AfterImageEffects", AfterImageEffects}});
    DescribeEnum<ClearMode>(
        "ClearMode",
        {{"SolidColor", ClearMode::SolidColor}, {"DepthOnly", ClearMode::DepthOnly}, {"Nothing", ClearMode::Nothing}});
    // Settings are plain members, while `aspect` goes through a getter and a setter. `main` and
    // the pixel sizes have no setter and can only be read.
    Describe<Camera, Component>("Camera")
        .StaticProperty("main", &Camera::Main)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("clearMode", &Camera::clearMode)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("viewport", &Camera::viewport)
        .Field("targetTexture", &Camera::targetTexture)
        .Field("allowHdr", &Camera::allowHdr)
        .Field("allowMultisampling", &Camera::allowMultisampling)
        .Field("rendersDepthTexture", &Camera::rendersDepthTexture)
        .Property("aspect", &Camera::Aspect, &Camera::SetAspect)
        .Property("pixelWidth", &Camera::PixelWidth)
        .Property("pixelHeight", &Camera::PixelHeight)
        .Method("WorldToScreenPoint", &Camera::WorldToScreenPoint)
        .Method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint)
        .Method("WorldToViewportPoint", &Camera::WorldToViewportPoint)
        .Method("ViewportToWorldPoint", &Camera::ViewportToWorldPoint)
        .Method("Render", &Camera::Render);
    Describe<Light, Component>("Light").Field("color", &Light::color).Field("intensity", &Light::intensity);
}

void DescribeScreen() {
    using enum ScreenOrientation;
    DescribeEnum<ScreenOrientation>("ScreenOrientation", {{"Portrait", Portrait},
                                                          {"PortraitUpsideDown", PortraitUpsideDown},
                                                          {"LandscapeLeft", LandscapeLeft},
                                                          {"LandscapeRight", LandscapeRight},
                                                          {"Automatic", Automatic}});
    // A namespace has no instances, so all its entries are static. The two fields bind the address
    // of members in the object that `GetSettings` returns now, so that object must stay in place
    // as long as the descriptions are used.
    DescribeNamespace("Screen")
        .StaticProperty("width", &Screen::Width)
        .StaticProperty("height", &Screen::Height)
        .StaticProperty("safeArea", &Screen::SafeArea)
        .StaticProperty("orientation", &Screen::Orientation, &Screen::SetOrientation)
        .StaticField("dpi", &Screen::GetSettings().dpi)
        .StaticField("targetFrameRate", &Screen::GetSettings().targetFrameRate)
        .StaticMethod("SetUnsafeMargins", &Screen::SetUnsafeMargins);
    // These are bound by address too: the settings have to be changed within the object that
    // `Quality::Current()` returns, because a different object would not be seen through these
    // fields.
    DescribeNamespace("Quality")
        .StaticField("level", &Quality::Current().level)
        .StaticField("maximumShaderLod", &Quality::Current().maximumShaderLod);
    DescribeNamespace("DebugDraw")
        .StaticProperty("enabled", &DebugDraw::IsEnabled, &DebugDraw::SetEnabled)
        .StaticMethod("Line", &DebugDraw::Line);
}

}  // namespace

// Unlike the other four functions, this one lies outside the unnamed namespace. It therefore has
// external linkage, and its name must stay unique within `Platform`.
void DescribeRenderers() {
    // Both fields name a setter besides the member, so a write can run the class's own code
    // instead of merely storing the value.
    Describe<Drawable, Component>("Drawable")
        .Field("sortingLayer", &Drawable::sortingLayer, &Drawable::SetSortingLayerName)
        .Field("sortingOrder", &Drawable::sortingOrder, &Drawable::SetSortingOrder);
    // `materials` is the stored member itself. The shared and own variants go through functions,
    // so even reading one runs the renderer's code.
    Describe<Renderer, Drawable>("Renderer")
        .Field("materials", &Renderer::materials)
        .Property("sharedMaterial", &Renderer::SharedMaterial, &Renderer::SetSharedMaterial)
        .Property("ownMaterial", &Renderer::OwnMaterial, &Renderer::SetOwnMaterial)
        .Property("ownMaterials", &Renderer::OwnMaterials, &Renderer::SetOwnMaterials)
        .Property("isVisible", &Renderer::IsVisible);
    // Based on `Drawable` and not on `Renderer`, so it shares the sorting fields but has one
    // `material` of its own in place of the list.
    Describe<Projector, Drawable>("Projector")
        .Field("orthographic", &Projector::orthographic)
        .Field("orthographicSize", &Projector::orthographicSize)
        .Field("fieldOfView", &Projector::fieldOfView)
        .Field("nearClip", &Projector::nearClip)
        .Field("farClip", &Projector::farClip)
        .Field("ignoredLayers", &Projector::ignoredLayers)
        .Field("material", &Projector::material);
    // Described as `mesh`, although the member is `sharedMesh`. The holder is a plain component
    // and has no sorting fields.
    Describe<MeshHolder, Component>("MeshHolder").Field("mesh", &MeshHolder::sharedMesh);
    // Adds nothing to its base, but needs the entry to be described under its own name.
    Describe<MeshRenderer, Renderer>("MeshRenderer");
    Describe<SpriteRenderer, Renderer>("SpriteRenderer")
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
    // The points can be replaced as a whole through `points`, or handled one at a time through the
    // methods. `pointCount` can be written as well, which goes through `SetPointCount`.
    Describe<LineRenderer, Renderer>("LineRenderer")
        .Field("points", &LineRenderer::points)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Property("pointCount", &LineRenderer::PointCount, &LineRenderer::SetPointCount)
        .Method("GetPoint", &LineRenderer::GetPoint)
        .Method("SetPoint", &LineRenderer::SetPoint);
}

// The elements are constructed in this order, with the pictures first, whose `GraphicsAsset` is
// the base of the materials' types. A new describing function has to be added here, or nothing
// hands it to `Bindings`.
static const Bindings kBindings[] = {Bindings(DescribePictures), Bindings(DescribeMaterials), Bindings(DescribeCameras),
                                     Bindings(DescribeRenderers), Bindings(DescribeScreen)};

}  // namespace Platform
