@shader Outline/ClearStencil
@colormask 0
@stencil Always 0 Replace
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
void main() { oColor = vec4(0.0); }
