// Marks its pixels with the one reference that no later pass uses.
@shader Outline/Copy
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
uniform sampler2D _MainTex;
void main() { oColor = texture(_MainTex, vClip.xy / vClip.w * 0.5 + 0.5); }
