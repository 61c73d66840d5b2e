// Lays both outlines over the picture, outside the silhouettes.
@shader Outline/Final
@keywords USE_SECOND_OVERLAY
@blend [_SourceFactor] [_DestinationFactor]
@stencil NotEqual 255 Replace
@cull Off
@depth Off Off
varying vec4 vClip;
@vertex
uniform float _OutlineReach;
void main() {
    float margin = _OutlineReach * abs((uViewProjection * aPosition).w) / uProjection[1][1];
    gl_Position = vClip = uViewProjection * (aPosition + vec4(aNormal * margin, 0.0)) * vec4(1.0, 1.0, 0.0, 1.0);
}
@fragment
uniform sampler2D ObjInfoRT, _MainTex, _SecondMainTex, _OverlayTex, _SecondOverlayTex;
uniform vec4 _OverlayParams, _SecondOverlayParams;
uniform float _OutlineColorIntensity, _SecondOutlineColorIntensity;
uniform int _SourceFactor;
const int kSourceAlpha = 5;
vec4 Overlay(sampler2D overlay, vec4 speedAndTiling, vec2 uv) {
    vec4 color = textureLod(overlay, fract(uv * speedAndTiling.zw + speedAndTiling.xy * uTime), 0.0);
    return vec4(color.rgb * color.a, color.a);
}
void main() {
    vec2 uv = vClip.xy / vClip.w * 0.5 + 0.5;
    oColor = texture(_MainTex, uv) * Overlay(_OverlayTex, _OverlayParams, uv) * _OutlineColorIntensity;
#ifdef USE_SECOND_OVERLAY
    vec4 second = texture(_SecondMainTex, uv) * Overlay(_SecondOverlayTex, _SecondOverlayParams, uv);
    oColor += second * _SecondOutlineColorIntensity * max(1.0 - oColor.a, 0.0);
#endif
    if (texture(ObjInfoRT, uv).a > 0.004) oColor = vec4(0.0);
    if (_SourceFactor == kSourceAlpha) oColor.rgb /= max(oColor.a, 1e-4);
}
