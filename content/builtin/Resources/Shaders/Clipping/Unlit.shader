@shader Builtin/Unlit 2
@tag RenderType Opaque
@property _MainTex white
@property _Color 1 1 1 1
@property _MinX -1e9
@property _MinY -1e9
@property _MaxX 1e9
@property _MaxY 1e9
@property _Tiling 1 1 0 0
@property _SrcBlend 1
@property _DstBlend 0
@property _ZWrite 1
@property _Cull 2
@blend [_SrcBlend] [_DstBlend]
@depth LessEqual [_ZWrite]
@cull [_Cull]
@fragment
uniform sampler2D _MainTex;
uniform vec4 _Color, _Tiling;
uniform float _MinX, _MinY, _MaxX, _MaxY;
void main() {
    oColor = texture(_MainTex, vUv * _Tiling.xy + _Tiling.zw) * vColor * _Color;
    if (vWorld.x < _MinX || vWorld.x > _MaxX || vWorld.y < _MinY || vWorld.y > _MaxY) discard;
}
