// The mirror is its camera's near plane, so this is 0 on the mirror and grows with the height above it.
@shader Mirror/CopyDepth
@cull Off
@depth Off Off
@fragment
uniform sampler2D _CameraDepthTexture;
void main() { oColor = vec4(texture(_CameraDepthTexture, vUv).r); }
