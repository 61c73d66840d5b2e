@shader PostProcess/RadialBlur
@cull Off
@depth Off Off
@fragment
uniform sampler2D _MainTex;
uniform float _Level, _CenterX, _CenterY, _BufferRadius;
const int kTaps = 10;
void main() {
    vec2 toCenter = vec2(_CenterX, _CenterY) - vUv;
    vec2 smear = toCenter * _Level * 0.01 * min(length(toCenter) / max(_BufferRadius, 1e-4), 1.0);
    oColor = vec4(0.0);
    for (int i = 0; i < kTaps; ++i) oColor += texture(_MainTex, vUv + smear * float(i) / float(kTaps));
    oColor /= float(kTaps);
}
