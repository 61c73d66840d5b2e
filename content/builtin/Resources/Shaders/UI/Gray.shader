@shader UI/Gray
@queue 3000
@property _MainTex white
@property _Stencil 0
@property _StencilComp 8
@property _StencilOp 0
@property _StencilReadMask 255
@property _StencilWriteMask 255
@property _ColorMask 15
@blend SourceAlpha OneMinusSourceAlpha
@cull Off
@depth LessEqual Off
@colormask [_ColorMask]
@stencil [_StencilComp] [_Stencil] [_StencilOp] [_StencilReadMask] [_StencilWriteMask]
@vertex
void main() { StandardVertex(); }
@fragment
uniform sampler2D _MainTex;

void main() {
    oColor = texture(_MainTex, vUv) * vColor;
    // A grey graphic may be a mask, whose clear pixels must not reach the stencil.
    if (oColor.a < 0.001) discard;
    oColor.rgb = vec3(dot(oColor.rgb, vec3(0.299, 0.587, 0.114)));
}
