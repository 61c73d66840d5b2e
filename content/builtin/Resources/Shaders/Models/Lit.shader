// A model under the scene's light, or under its own, and its flat shadow. It comes after the ground that takes that.
@shader Models/Lit
@queue 2450
@tag RenderType Opaque
@property _MainTex white
@property _Color 1 1 1 1
@property _Roughness 0.4
@property _Sheen 0.2
@property _SideShade 0
@property _OutlightMap white
@property _OutlightColor 1 1 1 1

@pass Lit
@keywords FOG
varying vec3 vNormal;
@vertex
void main() { StandardVertex(); vNormal = WorldNormal(); }
@fragment
uniform sampler2D _MainTex, _NHxRoughness;
uniform mat4 _RotateMatrix, _Wolrd2HV;
uniform vec4 _Color;
uniform vec3 _SelfLightDir, _IBLRotate, _CustomLightDirection, _CustomLightColor, _CharacterForward, _CharacterRight;
uniform float _Roughness, _Sheen, _SideShade, _MatCapRotate, _CustomLightIntensity;
uniform bool _SelfLight, _isIBLRotateActive, _isMatCapRotateActive;
vec2 Turn(vec2 v, float degrees) {
    float c = cos(radians(degrees)), s = sin(radians(degrees));
    return vec2(c * v.x - s * v.y, s * v.x + c * v.y);
}
// The surroundings are a bright window on one side.
float Surroundings(vec3 ray) {
    ray = mat3(_RotateMatrix) * ray;
    if (_isIBLRotateActive) {
        ray.xy = Turn(ray.xy, _IBLRotate.z);
        ray.yz = Turn(ray.yz, _IBLRotate.x);
        ray.zx = Turn(ray.zx, _IBLRotate.y);
    }
    return smoothstep(0.6, 0.9, dot(ray, vec3(0.8, 0.6, 0.0)));
}
// A soft light from the top of the view.
float Cap(vec3 normal) {
    vec2 inView = (mat3(_Wolrd2HV) * normal).xy;
    return smoothstep(0.5, 1.0, (_isMatCapRotateActive ? Turn(inView, _MatCapRotate) : inView).y);
}
void main() {
    vec3 normal = normalize(vNormal), toEye = normalize(uCameraPosition - vWorld);
    vec3 toLight = _SelfLight ? normalize(_SelfLightDir + 1e-6) : uLightDirection;
    vec3 sun = _SelfLight ? vec3(0.8) : uLightColor;
    // A character's flank is shaded by where the light stands to the way that it faces.
    float flank = dot(normal, _CharacterRight) * dot(toLight, _CharacterRight) + dot(toLight, _CharacterForward);
    vec3 light = uAmbient + sun * max(dot(normal, toLight), 0.0) * (1.0 - _SideShade * smoothstep(0.2, -0.2, flank));
    light += _CustomLightColor * _CustomLightIntensity * max(dot(normal, _CustomLightDirection), 0.0);
    float highlight = texture(_NHxRoughness, vec2(dot(normal, normalize(toLight + toEye)), _Roughness)).a;
    oColor = texture(_MainTex, vUv) * vColor * _Color;
    oColor.rgb = oColor.rgb * light + sun * highlight + _Sheen * (Surroundings(reflect(-toEye, normal)) + 0.5 * Cap(normal));
#ifdef FOG
    oColor.rgb = mix(oColor.rgb, uFogColor.rgb, FogAmount(vWorld));
#endif
}

// The stencil bit keeps overlapping triangles from darkening a pixel twice.
@pass Always
@blend SourceAlpha OneMinusSourceAlpha
@cull Off
@depth LessEqual Off
@stencil NotEqual 64 Replace 64 64
uniform vec4 _ShadowFadeParams;  // Where it starts to fade, over what distance, and from what opacity.
@vertex
uniform vec4 _ShadowPlane;
uniform vec3 _ShadowProjDir;
void main() {
    StandardVertex();
    vWorld -= _ShadowProjDir * (dot(_ShadowPlane.xyz, vWorld) - _ShadowPlane.w) / dot(_ShadowPlane.xyz, _ShadowProjDir);
    gl_Position = _ShadowFadeParams.z > 0.0 ? uViewProjection * vec4(vWorld, 1.0) : vec4(2.0, 2.0, 2.0, 1.0);
}
@fragment
uniform vec3 _WorldPos;
uniform float _ShadowFalloff;
void main() {
    float far = max(distance(vWorld, _WorldPos) - _ShadowFadeParams.x, 0.0) / max(_ShadowFadeParams.y, 1e-4);
    oColor = vec4(0.0, 0.0, 0.0, _ShadowFadeParams.z / (1.0 + pow(far, _ShadowFalloff)));
}
