@shader Hall/Outline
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
@property _OutlineColor 1 1 1 1
@property _OutlineWidth 0
@property _Sharpening 0
@property _ShadowColor 1 1 1 1
varying vec2 vPlace;
varying vec4 vPicture;
varying float vShadow;
@vertex
void main() {
    StandardVertex();
    vPlace = aPosition.xy;
    vPicture = aUv1;
    vShadow = -aUv2.x;
}
@fragment
uniform sampler2D _MainTex;
uniform vec4 _OutlineColor, _ShadowColor;
uniform float _OutlineWidth, _Sharpening;

const int kSamples = 16;

// Beyond its own rectangle lie the picture's neighbours in the atlas.
vec4 Ink(vec2 uv) {
    bool isInside = all(greaterThanEqual(uv, vPicture.xy)) && all(lessThanEqual(uv, vPicture.zw));
    return isInside ? textureLod(_MainTex, uv, 0.0) : vec4(0.0);
}

float InkNearby(mat2 uvPerUnit) {
    float most = 0.0, sum = 0.0;
    for (int i = 0; i < kSamples; ++i) {
        float angle = 6.2831853 * float(i) / float(kSamples);
        vec2 reach = uvPerUnit * vec2(cos(angle), sin(angle)) * _OutlineWidth;
        float ink = max(Ink(vUv + reach).a, Ink(vUv + reach * 0.5).a);
        most = max(most, ink);
        sum += ink;
    }
    return _Sharpening > 0.5 ? most : min(sum / 3.0, 1.0);
}

void main() {
    mat2 uvPerUnit = mat2(dFdx(vUv), dFdy(vUv)) * inverse(mat2(dFdx(vPlace), dFdy(vPlace)));
    vec4 plain = texture(_MainTex, vUv);
    if (vShadow > 0.5) {
        oColor = vec4(_ShadowColor.rgb, _ShadowColor.a * plain.a * vColor.a);
    } else if (_OutlineWidth <= 0.0) {
        oColor = plain * vColor;
    } else {
        vec4 ink = Ink(vUv);
        float rim = InkNearby(uvPerUnit) * _OutlineColor.a * (1.0 - ink.a);
        float cover = ink.a + rim;
        oColor = vec4((ink.rgb * vColor.rgb * ink.a + _OutlineColor.rgb * rim) / max(cover, 0.001), cover * vColor.a);
    }
}
