@shader ProjectorShadow/ShadowCaster
@tag RenderType Opaque
@cull Off
@depth Off Off
@fragment
void main() { oColor = vec4(1.0); }
