// Blurs a snapshot, which comes out opaque. Passes are chosen by their place in this file.
@shader Vazuriv/PostEffect/BlurEffect
@cull Off
@depth Off Off
uniform sampler2D _MainTex;
uniform float _Offset;
vec3 Tap(vec2 texels) { return texture(_MainTex, vUv + texels * uMainTexel.xy).rgb; }
vec3 Corners(float d) { return Tap(vec2(d, d)) + Tap(vec2(-d, d)) + Tap(vec2(d, -d)) + Tap(vec2(-d, -d)); }
vec3 Sides(float d) { return Tap(vec2(d, 0.0)) + Tap(vec2(-d, 0.0)) + Tap(vec2(0.0, d)) + Tap(vec2(0.0, -d)); }

@pass Grainy
@fragment
uniform int _Iteration;
uniform float _BlurRadius;
void main() {
    vec2 noise = fract(sin(vec2(dot(vUv, vec2(127.1, 311.7)), dot(vUv, vec2(269.5, 183.3)))) * 43758.5);
    int count = max(_Iteration, 1);
    vec3 sum = vec3(0.0);
    for (int i = 0; i < count; ++i) {
        noise = fract(noise + vec2(0.7549, 0.5698));
        sum += Tap((noise * 2.0 - 1.0) * _BlurRadius * uMainTexel.w);
    }
    oColor = vec4(sum / float(count), 1.0);
}

@pass Kawase
@fragment
void main() { oColor = vec4(Corners(_Offset + 0.5) / 4.0, 1.0); }

@pass Gaussian
@fragment
uniform vec2 _offsets;
void main() {
    vec3 near = Tap(_offsets) + Tap(-_offsets), far = Tap(2.0 * _offsets) + Tap(-2.0 * _offsets);
    oColor = vec4((6.0 * Tap(vec2(0.0)) + 4.0 * near + far) / 16.0, 1.0);
}

@pass Down
@fragment
void main() { oColor = vec4((4.0 * Tap(vec2(0.0)) + Corners(1.0 + _Offset)) / 8.0, 1.0); }

@pass Up
@fragment
void main() { oColor = vec4((2.0 * Corners(0.5 * (1.0 + _Offset)) + Sides(1.0 + _Offset)) / 12.0, 1.0); }
