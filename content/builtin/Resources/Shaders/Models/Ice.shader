// Shows what the ice camera sees inside it, bent by the surface and frosted towards the edges.
@shader Models/Ice
@property _iceRenderTex black
@property _Color 0.3 0.55 0.7 1
@property _Refraction 0.03
varying vec4 vClip;
varying vec3 vNormal;
@vertex
void main() {
    StandardVertex();
    vClip = gl_Position;
    vNormal = mat3(uView) * WorldNormal();
}
@fragment
uniform sampler2D _iceRenderTex;
uniform vec4 _Color;
uniform float _Refraction;
void main() {
    vec3 normal = normalize(vNormal);
    vec3 inside = texture(_iceRenderTex, vClip.xy / vClip.w * 0.5 + 0.5 - normal.xy * _Refraction).rgb;
    oColor = vec4(mix(inside * 0.8 + _Color.rgb * 0.45, vec3(0.9, 0.97, 1.0), pow(1.0 - min(abs(normal.z), 1.0), 2.0)), 1.0);
}
