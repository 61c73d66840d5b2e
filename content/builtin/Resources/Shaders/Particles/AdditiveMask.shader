@shader Mobile/Particles/Additive Mask
@queue 3000
@tag RenderType Transparent
@property _MainTex white
@property _Color 1 1 1 1
@property _MinX -1e9
@property _MinY -1e9
@property _MaxX 1e9
@property _MaxY 1e9
@blend SourceAlpha One
@cull Off
@depth LessEqual Off
@fragment
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _MinX, _MinY, _MaxX, _MaxY;
void main() {
    oColor = texture(_MainTex, vUv) * vColor * _Color;
    if (vWorld.x < _MinX || vWorld.x > _MaxX || vWorld.y < _MinY || vWorld.y > _MaxY) discard;
}
