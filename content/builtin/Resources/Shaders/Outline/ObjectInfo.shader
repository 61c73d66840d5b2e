// Silhouettes in the outline's colour, multiplied by its alpha. They are not hidden by their own depth.
@shader Outline/ObjectInfo
@property _MainTex white
@cull Off
@depth LessEqual Off
@vertex
void main() {
    StandardVertex();
    gl_Position.z -= 1e-5 * gl_Position.w;
}
@fragment
uniform sampler2D _MainTex;
uniform vec4 _OutlineColor;
void main() {
    if (texture(_MainTex, vUv).a < 0.5) discard;
    oColor = vec4(_OutlineColor.rgb * _OutlineColor.a, _OutlineColor.a);
}
