@shader Outline/Blur
@keywords BOX GAUSSIAN5X5 GAUSSIAN9X9
@stencil NotEqual [_Ref] Replace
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
uniform sampler2D _MainTex;
uniform vec2 _Shift;
// From the middle outwards.
#if defined(GAUSSIAN9X9)
const float kWeights[] = float[](70.0 / 256.0, 56.0 / 256.0, 28.0 / 256.0, 8.0 / 256.0, 1.0 / 256.0);
#elif defined(GAUSSIAN5X5)
const float kWeights[] = float[](6.0 / 16.0, 4.0 / 16.0, 1.0 / 16.0);
#else
const float kWeights[] = float[](1.0 / 3.0, 1.0 / 3.0);
#endif
void main() {
    vec2 uv = vClip.xy / vClip.w * 0.5 + 0.5;
    oColor = texture(_MainTex, uv) * kWeights[0];
    for (int i = 1; i < kWeights.length(); ++i) {
        vec2 shift = _Shift * uMainTexel.xy * float(i);
        oColor += (texture(_MainTex, uv - shift) + texture(_MainTex, uv + shift)) * kWeights[i];
    }
}
