// A polished floor. A reflection fades by _Fade as its object rises from the mirror.
@shader Mirror/Floor
@tag RenderType Opaque
@property _MainTex white
@property _Color 1 1 1 1
@property _ReflectionTex clear
@property _ReflectionDepthTex black
@property _Reflectance 0.6
@property _Fade 0
varying vec4 vClip;
@vertex
void main() { StandardVertex(); vClip = gl_Position; }
@fragment
uniform sampler2D _MainTex, _ReflectionTex, _ReflectionDepthTex;
uniform vec4 _Color;
uniform float _Reflectance, _Fade;
void main() {
    vec2 uv = vClip.xy / vClip.w * 0.5 + 0.5;
    vec4 seen = textureLod(_ReflectionTex, uv, 0.0) * _Reflectance * exp(-_Fade * texture(_ReflectionDepthTex, uv).r);
    oColor = texture(_MainTex, vUv) * _Color;
    oColor.rgb = oColor.rgb * (1.0 - seen.a) + seen.rgb;
}
