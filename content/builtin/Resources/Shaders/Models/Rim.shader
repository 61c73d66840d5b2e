// An overlay: light along a model's edges, added to what drew the model.
@shader Models/Rim
@queue 3000
@property _RimColor 0.35 0.62 0.75 1
@blend One One
@depth LessEqual Off
@vertex
uniform vec4 _RimColor;
void main() {
    StandardVertex();
    gl_Position.z -= 1e-5 * gl_Position.w;
    float edge = 1.0 - abs(dot(WorldNormal(), normalize(uCameraPosition - vWorld)));
    vColor = vec4(_RimColor.rgb * edge * edge * 2.0, 0.0);
}
@fragment
void main() { oColor = vColor; }
