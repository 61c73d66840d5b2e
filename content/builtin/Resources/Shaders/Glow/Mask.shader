// A marked renderer's breathing light. The mask is cleared opaque, so alpha 0 says "inside".
@shader Glow/Mask
@cull Off
@depth Off Off
@fragment
uniform sampler2D _OUTLIGHT_TEXTURE;
uniform vec4 _OUTLIGHT_COLOR, OUT_LIGHT_BREATH;
uniform float _OUTLIGHT_STRENGTH, _OUTLIGHT_SPEED;
void main() {
    float breath = mix(OUT_LIGHT_BREATH.x, OUT_LIGHT_BREATH.y, 0.5 + 0.5 * cos(uTime * _OUTLIGHT_SPEED * 0.1));
    oColor = vec4(texture(_OUTLIGHT_TEXTURE, vUv).rgb * _OUTLIGHT_COLOR.rgb * breath * (1.0 + _OUTLIGHT_STRENGTH), 0.0);
}
