// An old photograph: the picture in one tint, darker towards its corners.
@shader PostProcess/Fade
@property _Color 1.1 0.92 0.7 1
@cull Off
@depth Off Off
@fragment
uniform sampler2D _MainTex;
uniform vec4 _Color;
void main() {
    oColor = texture(_MainTex, vUv);
    oColor.rgb = dot(oColor.rgb, vec3(0.3, 0.59, 0.11)) * _Color.rgb * (1.25 - 1.8 * dot(vUv - 0.5, vUv - 0.5));
}
