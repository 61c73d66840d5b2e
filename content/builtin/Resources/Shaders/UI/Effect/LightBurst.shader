@shader UI/Effect/LightBurst
@queue 3000
@property _MainTex white
@property _GlowTex clear
@property _GlowColor 1 1 1 1
@property _GlowUV 0.5 0 0 0
@property _Stencil 0
@property _StencilComp 8
@property _StencilOp 0
@property _StencilReadMask 255
@property _StencilWriteMask 255
@property _ColorMask 15
@blend SourceAlpha OneMinusSourceAlpha
@cull Off
@depth LessEqual Off
@colormask [_ColorMask]
@stencil [_StencilComp] [_Stencil] [_StencilOp] [_StencilReadMask] [_StencilWriteMask]
@fragment
uniform sampler2D _MainTex, _GlowTex;
uniform vec4 _GlowColor, _GlowUV;
void main() {
    // The offset runs from 0.5 to -0.5. Doubled, both its ends lie clear of the image.
    vec2 place = vUv + 2.0 * _GlowUV.xy;
    vec4 glint = texture(_GlowTex, place) * _GlowColor;
    oColor = texture(_MainTex, vUv) * vColor;
    if (place == clamp(place, 0.0, 1.0)) oColor.rgb += glint.rgb * glint.a;
}
