// A body's shadow on the sea bed: the body again, moved aside and pressed onto one depth behind everything. There a
// pixel passes the depth test only once, so neither a body's own folds nor two bodies darken it twice.
@shader Fishes/Shadow
@queue 2400
@blend SourceAlpha OneMinusSourceAlpha
@depth Less On
@vertex
void main() {
    vec4 aside = uViewProjection * (uModel * aPosition + vec4(0.16, -0.3, 0.0, 0.0));
    gl_Position = vec4(aside.xy / aside.w, 0.9999, 1.0);
}
@fragment
void main() { oColor = vec4(0.01, 0.1, 0.24, 0.26); }
