@shader Outline/Expand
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
void main() {
    vec2 uv = vClip.xy / vClip.w * 0.5 + 0.5, shift = _Shift * uMainTexel.xy;
    oColor = max(texture(_MainTex, uv), max(texture(_MainTex, uv - shift), texture(_MainTex, uv + shift)));
}
