// What is bright goes down a pyramid of ever smaller pictures, and is mixed back in on the way up.
@shader PostProcess/Bloom
@cull Off
@depth Off Off
uniform sampler2D _MainTex;
vec3 Around(float texels) {
    vec4 d = vec4(1.0, 1.0, -1.0, -1.0) * uMainTexel.xyxy * texels;
    return (texture(_MainTex, vUv + d.xy) + texture(_MainTex, vUv + d.zy) + texture(_MainTex, vUv + d.xw)
        + texture(_MainTex, vUv + d.zw)).rgb / 4.0;
}

@pass Bright
@fragment
uniform float _Threshold;
void main() {
    vec3 color = texture(_MainTex, vUv).rgb;
    oColor = vec4(color * smoothstep(_Threshold, _Threshold + 0.2, max(color.r, max(color.g, color.b))), 1.0);
}

@pass Down
@fragment
void main() { oColor = vec4(Around(1.0), 1.0); }

@pass Up
@blend SourceAlpha OneMinusSourceAlpha
@fragment
void main() { oColor = vec4(Around(0.75), 0.7); }

@pass Combine
@fragment
uniform sampler2D _BloomTex;
uniform float _Intensity;
void main() { oColor = texture(_MainTex, vUv) + vec4(texture(_BloomTex, vUv).rgb * _Intensity, 0.0); }
