// Works at half size, with each point's radius of blur in alpha, as a fraction of the largest.
@shader PostProcess/DepthOfField
@cull Off
@depth Off Off
uniform sampler2D _MainTex, _CameraDepthTexture;
uniform vec4 _Lens;  // The distance in focus; the radius at infinity, in heights of the picture.
uniform vec4 _Clip;  // The near and far planes; 1 for an orthographic camera.
const float kLargest = 0.02;
float Radius() {
    float depth = texture(_CameraDepthTexture, vUv).r;
    float away = _Clip.z > 0.5 ? mix(_Clip.x, _Clip.y, depth) : 1.0 / mix(1.0 / _Clip.x, 1.0 / _Clip.y, depth);
    return min(abs(away - _Lens.x) / max(away, 1e-4) * _Lens.y / kLargest, 1.0);
}

@pass Measure
@fragment
void main() { oColor = vec4(texture(_MainTex, vUv).rgb, Radius()); }

@pass Gather
@fragment
const int kTaps = 16;
void main() {
    vec4 own = texture(_MainTex, vUv);
    vec2 reach = own.a * kLargest * vec2(uMainTexel.x * uMainTexel.w, 1.0);
    vec4 sum = vec4(own.rgb, 1.0);
    for (int i = 0; i < kTaps; ++i) {
        float angle = float(i) * 2.39996, ring = sqrt((float(i) + 0.5) / float(kTaps));
        vec4 other = texture(_MainTex, vUv + vec2(cos(angle), sin(angle)) * ring * reach);
        // What is sharp does not bleed into its blurred surroundings.
        sum += vec4(other.rgb, 1.0) * min(other.a / max(own.a * ring, 1e-3), 1.0);
    }
    oColor = vec4(sum.rgb / sum.a, 1.0);
}

@pass Combine
@fragment
uniform sampler2D _BlurTex;
void main() {
    oColor = texture(_MainTex, vUv);
    oColor.rgb = mix(oColor.rgb, texture(_BlurTex, vUv).rgb, smoothstep(0.5, 2.0, Radius() * kLargest * uMainTexel.w));
}
