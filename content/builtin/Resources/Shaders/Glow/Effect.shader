@shader Glow/Effect
@cull Off
@depth Off Off
uniform sampler2D _MainTex, _BlurTex;

@pass Blur
@fragment
uniform vec2 _offsets;
void main() {
    vec2 shift = _offsets * uTargetSize.zw;
    oColor = 0.4 * texture(_MainTex, vUv)
        + 0.2 * (texture(_MainTex, vUv - shift) + texture(_MainTex, vUv + shift))
        + 0.1 * (texture(_MainTex, vUv - 2.0 * shift) + texture(_MainTex, vUv + 2.0 * shift));
}

@pass Rim
@fragment
void main() {
    vec4 mask = texture(_MainTex, vUv);
    oColor = vec4(max(texture(_BlurTex, vUv).rgb - mask.rgb, 0.0) * mask.a, 0.0);
}

@pass Composite
@fragment
uniform float _OutlineStrength;
void main() { oColor = texture(_MainTex, vUv) + texture(_BlurTex, vUv) * _OutlineStrength; }
