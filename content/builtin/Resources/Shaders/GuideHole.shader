@shader Hall/GuideHole
@queue 3000
@property _MainTex white
@property _Stencil 0
@property _StencilComp 8
@property _StencilOp 0
@property _ColorMask 15
@blend SourceAlpha OneMinusSourceAlpha
@cull Off
@depth LessEqual Off
@colormask [_ColorMask]
@stencil [_StencilComp] [_Stencil] [_StencilOp] 255 255
@property _MaskType 0
@property _Center 0 0 0 0
@property _SliderX 0
@property _SliderY 0
@property _Origin 0 0 0 0
@property _Raid 0
varying vec2 vPlace;
@vertex
void main() { StandardVertex(); vPlace = aPosition.xy; }
@fragment
uniform sampler2D _MainTex;
uniform float _MaskType, _SliderX, _SliderY, _Raid;
uniform vec4 _Center, _Origin;

const float kSoftness = 3.0;

// Negative inside.
float FromBox(vec2 middle, vec2 halfSize, float radius) {
    vec2 beyond = abs(vPlace - middle) - halfSize + radius;
    return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
}

float FromHole() {
    if (_MaskType < 0.5) return FromBox(_Center.xy, vec2(_SliderX, _SliderY), 0.0);
    if (_MaskType < 1.5) return distance(vPlace, _Origin.xy) - _Origin.z;
    // The width arrives less four corner radii.
    return FromBox(_Origin.xy, _Origin.zw * 0.5 + vec2(2.0 * _Raid, 0.0), _Raid);
}

void main() {
    oColor = texture(_MainTex, vUv) * vColor;
    oColor.a *= smoothstep(-kSoftness, 0.0, FromHole());
}
