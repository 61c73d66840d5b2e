// Bends a copy of the screen, which the camera exposes as _BehindTex before it draws what is transparent.
@shader Models/Glass
@queue 3000
@property _Color 1 1 1 1
@property _Refraction 0.08
varying vec4 vClip;
varying vec3 vNormal;
@vertex
void main() {
    StandardVertex();
    vClip = gl_Position;
    vNormal = mat3(uView) * WorldNormal();
}
@fragment
uniform sampler2D _BehindTex;
uniform vec4 _Color;
uniform float _Refraction;
void main() {
    vec3 normal = normalize(vNormal);
    vec3 behind = texture(_BehindTex, vClip.xy / vClip.w * 0.5 + 0.5 - normal.xy * _Refraction).rgb;
    oColor = vec4(behind * _Color.rgb + 0.6 * pow(1.0 - min(abs(normal.z), 1.0), 3.0), 1.0);
}
