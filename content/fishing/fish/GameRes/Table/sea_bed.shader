// The sea bed, under moving light. A quad fills the screen wherever it is. The picture covers it without stretching,
// and lies on its side in portrait.
@shader Table/SeaBed
@queue 1000
@property _MainTex white
@property _Caustics black
@cull Off
@depth Always Off
@vertex
varying vec4 vRipples;
void main() {
    gl_Position = vec4(aPosition.xy * 2.0, 0.0, 1.0);
    vec2 point = aPosition.xy * uTargetSize.xy;
    vec2 size = uTargetSize.xy;
    if (size.y > size.x) {
        point = vec2(point.y, -point.x);
        size = size.yx;
    }
    const vec2 shape = vec2(16.0, 9.0) / 9.0;
    point /= max(size.x / shape.x, size.y);
    vUv = point / shape + 0.5;
    vRipples = vec4(point * 0.33 + 0.3 + uTime * vec2(0.005, 0.003), point * 0.42 - uTime * vec2(0.004, 0.006));
}
@fragment
uniform sampler2D _MainTex, _Caustics;
varying vec4 vRipples;
void main() {
    // Repeated as mirror images, the ripples have no seams.
    vec4 mirrored = abs(fract(vRipples) * 2.0 - 1.0);
    float one = texture(_Caustics, mirrored.xy).r;
    float other = texture(_Caustics, mirrored.zw).g;
    vec3 bed = texture(_MainTex, vUv).rgb;
    oColor = vec4(bed + bed.g * vec3(0.8, 0.95, 0.8) * (0.09 * (one + other) + 0.3 * one * other), 1.0);
}
