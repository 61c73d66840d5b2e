// The projector's material: darkens what lies in the casters' shade.
@shader ProjectorShadow/ShadowReceiver
@property _ShadowTex black
@property _Color 0 0 0 0.55
@blend SourceAlpha OneMinusSourceAlpha
@depth LessEqual Off
@vertex
void main() {
    StandardVertex();
    gl_Position.z -= 1e-5 * gl_Position.w;
}
@fragment
uniform sampler2D _ShadowTex;
uniform mat4 uProjector;
uniform vec4 _Color;
void main() {
    vec3 inBeam = (uProjector * vec4(vWorld, 1.0)).xyz;
    if (inBeam != clamp(inBeam, 0.0, 1.0)) discard;
    oColor = vec4(_Color.rgb, _Color.a * texture(_ShadowTex, inBeam.xy).r);
}
