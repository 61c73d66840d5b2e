// Flattens a model along the light onto the XZ plane of a receiver.
@shader Models/GroundShadow
@queue 2460
@property _Color 0 0 0 0.5
@blend SourceAlpha OneMinusSourceAlpha
@cull Off
@depth LessEqual Off
@stencil NotEqual 64 Replace 64 64
@vertex
uniform mat4 _World2Ground, _Ground2World;
void main() {
    StandardVertex();
    vec3 point = (_World2Ground * vec4(vWorld, 1.0)).xyz, toLight = mat3(_World2Ground) * uLightDirection;
    gl_Position = uViewProjection * _Ground2World * vec4(point - toLight * point.y / toLight.y, 1.0);
}
@fragment
uniform vec4 _Color;
void main() { oColor = _Color; }
