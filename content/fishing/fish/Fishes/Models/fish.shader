// Wet skin under sunlit water. It brings its own light, from above the viewer, so a fish looks the same in any scene.
@shader Fishes/Skin
@tag RenderType Opaque
@property _Color 1 1 1 1
@property _ShadeColor 0.42 0.52 0.74 1
@property _RimColor 0.35 0.62 0.75 1
@property _Gloss 0.3
@property _HitColor 1 0.2 0.12 1
@property _HitMultiple 0.6
@property _OverlayColor 1 1 1 1
@property _OverlayMultiple 0
@property _SrcBlend 1
@property _DstBlend 0
@property _ZWrite 1
@blend [_SrcBlend] [_DstBlend]
@depth LessEqual [_ZWrite]
@vertex
uniform vec4 _Color, _ShadeColor, _RimColor, _OverlayColor;
uniform float _Gloss, _OverlayMultiple;
void main() {
    StandardVertex();
    vec3 normal = normalize(mat3(uView) * WorldNormal());
    vec3 sun = normalize(vec3(-0.25, 0.6, 0.75));
    vec3 lit = vColor.rgb * mix(_ShadeColor.rgb, vec3(1.05), smoothstep(-0.25, 0.95, dot(normal, sun)));
    float shine = pow(max(dot(normal, normalize(sun + vec3(0.0, 0.0, 1.0))), 0.0), 36.0) * _Gloss;
    float rim = pow(1.0 - min(abs(normal.z), 1.0), 3.0);
    vColor = vec4(lit + shine + _RimColor.rgb * rim * 0.5, vColor.a) * _Color;
    vColor.rgb = mix(vColor.rgb, _OverlayColor.rgb, _OverlayMultiple);
}
@fragment
void main() { oColor = vColor; }
