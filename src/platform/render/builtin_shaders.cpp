/*
 * Holds the built-in shaders as text and hands them out as one span. Each text opens with its
 * @shader name, goes on with directives for properties and render state, and ends in GLSL. A state
 * directive takes a fixed word, such as LessEqual, or a bracketed property such as [_Cull], which
 * leaves that state to the material. The GLSL uses StandardVertex, vUv and oColor without
 * declaring them, so they must be in place before a text compiles.
 */
#include "platform/render/shader_source.h"

namespace Platform {
namespace {

// With ALPHA_CLIP, discarded fragments leave no mark in the stencil either. An alpha of 1/255,
// about 0.004, is above the 0.001 limit and stays.
constexpr std::string_view kUi = R"(@shader Builtin/Ui
@queue 3000
@tag RenderType Transparent
@property _MainTex white
@property _Color 1 1 1 1
@property _Stencil 0
@property _StencilComp 8
@property _StencilOp 0
@property _StencilReadMask 255
@property _StencilWriteMask 255
@property _ColorMask 15
@property _DepthTest 4
@keywords ALPHA_CLIP
@blend SourceAlpha OneMinusSourceAlpha
@cull Off
@depth [_DepthTest] Off
@colormask [_ColorMask]
@stencil [_StencilComp] [_Stencil] [_StencilOp] [_StencilReadMask] [_StencilWriteMask]
@vertex
uniform vec4 _Color;
void main() { StandardVertex(); vColor *= _Color; }
@fragment
uniform sampler2D _MainTex;
void main() {
    oColor = texture(_MainTex, vUv) * vColor;
#ifdef ALPHA_CLIP
    if (oColor.a < 0.001) discard;
#endif
})";

// Tests depth but does not write it, so sprites hide behind opaque surfaces while their order
// among themselves rests on draw order.
constexpr std::string_view kSprite = R"(@shader Builtin/Sprite
@queue 3000
@tag RenderType Transparent
@property _MainTex white
@property _Color 1 1 1 1
@blend SourceAlpha OneMinusSourceAlpha
@cull Off
@depth LessEqual Off
@vertex
uniform vec4 _Color;
void main() { StandardVertex(); vColor *= _Color; }
@fragment
uniform sampler2D _MainTex;
void main() { oColor = texture(_MainTex, vUv) * vColor; })";

// Adds to what is there instead of covering it: 0.4 at alpha 0.5 over 0.3 gives 0.5, where kSprite
// gives 0.35.
constexpr std::string_view kAdditive = R"(@shader Builtin/Additive
@queue 3000
@tag RenderType Transparent
@property _MainTex white
@property _Color 1 1 1 1
@blend SourceAlpha One
@cull Off
@depth LessEqual Off
@vertex
uniform vec4 _Color;
void main() { StandardVertex(); vColor *= _Color; }
@fragment
uniform sampler2D _MainTex;
void main() { oColor = texture(_MainTex, vUv) * vColor; })";

// _Tiling scales by xy, then shifts by zw: a coordinate of 0.5 with scale 2 and shift 0.25 becomes
// 1.25.
constexpr std::string_view kUnlit = R"(@shader Builtin/Unlit
@tag RenderType Opaque
@property _MainTex white
@property _Color 1 1 1 1
@property _Tiling 1 1 0 0
@property _SrcBlend 1
@property _DstBlend 0
@property _ZWrite 1
@property _Cull 2
@keywords FOG
@blend [_SrcBlend] [_DstBlend]
@depth LessEqual [_ZWrite]
@cull [_Cull]
varying float vFog;
@vertex
uniform vec4 _Color, _Tiling;
void main() {
    StandardVertex();
    vColor *= _Color;
    vUv = vUv * _Tiling.xy + _Tiling.zw;
    vFog = FogAmount(vWorld);
}
@fragment
uniform sampler2D _MainTex;
void main() {
    oColor = texture(_MainTex, vUv) * vColor;
#ifdef FOG
    oColor.rgb = mix(oColor.rgb, uFogColor.rgb, vFog);
#endif
})";

// Lighting is applied once, per vertex or, with PIXEL_LIGHT, per fragment. Interpolation shortens
// normals (halfway between two perpendicular ones the length is about 0.71), hence the normalize.
// Fog is mixed in last so that lighting does not tint it.
constexpr std::string_view kLit = R"(@shader Builtin/Lit
@tag RenderType Opaque
@property _MainTex white
@property _Color 1 1 1 1
@property _Tiling 1 1 0 0
@property _SrcBlend 1
@property _DstBlend 0
@property _ZWrite 1
@property _Cull 2
@keywords FOG PIXEL_LIGHT
@blend [_SrcBlend] [_DstBlend]
@depth LessEqual [_ZWrite]
@cull [_Cull]
varying float vFog;
varying vec3 vNormal;
@vertex
uniform vec4 _Color, _Tiling;
void main() {
    StandardVertex();
    vColor *= _Color;
    vUv = vUv * _Tiling.xy + _Tiling.zw;
    vFog = FogAmount(vWorld);
    vNormal = WorldNormal();
#ifndef PIXEL_LIGHT
    vColor.rgb *= Lighting(vNormal);
#endif
}
@fragment
uniform sampler2D _MainTex;
void main() {
    oColor = texture(_MainTex, vUv) * vColor;
#ifdef PIXEL_LIGHT
    oColor.rgb *= Lighting(normalize(vNormal));
#endif
#ifdef FOG
    oColor.rgb = mix(oColor.rgb, uFogColor.rgb, vFog);
#endif
})";

constexpr std::string_view kCopy = R"(@shader Builtin/Copy
@property _MainTex white
@cull Off
@depth Off Off
@fragment
uniform sampler2D _MainTex;
void main() { oColor = texture(_MainTex, vUv); })";

// Reads no texture or property, so nothing set on a material can change its colour.
constexpr std::string_view kError = R"(@shader Builtin/Error
@cull Off
@fragment
void main() { oColor = vec4(1.0, 0.0, 1.0, 1.0); })";

// A new text must also be listed here, or BuiltinShaderTexts does not return it.
constexpr std::string_view kTexts[] = {kUi, kSprite, kAdditive, kUnlit, kLit, kCopy, kError};

}  // namespace

std::span<const std::string_view> BuiltinShaderTexts() { return kTexts; }

}  // namespace Platform
