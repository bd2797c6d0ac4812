/*
 * Holds the shader text as string constants, a vertex and a fragment stage per program; the
 * outputs of one stage must match the inputs of the next in name and type. Solid and Quad take the
 * model matrix as four columns at locations 1 to 4 and the colour at 5, so the vertex setup must
 * use these numbers. Location 6 differs: a normal in Solid, the atlas rectangle in Quad. GLSL ES
 * wants the version directive on the very first line, so each string must begin with it, with no
 * line break before it.
 */
#pragma once
// GLSL ES 3.00 sources of the renderer's three programs (the same text runs under WebGL2).
//
//  - Solid: instanced primitive meshes lit by their vertex normals (smooth on round surfaces, the
//    face's own on flat ones), carried to the world by the cofactors of the model matrix so that a
//    non-uniform scale keeps them square to the surface; one directional light plus ambient.
//  - Quad: instanced camera- or screen-facing quads: SDF glyphs from the atlas, rounded plates and
//    soft discs (particles), blended.
//  - Backdrop: a full-screen triangle with the background's gradient and its pattern.

namespace Liftwell::Render::detail {

// A scale of (2, 1, 1) shows why the cofactors are used: they are (1, 2, 2), which turns the
// normal (1, 1, 0) into (1, 2, 0), square to the stretched surface, where the model matrix itself
// would give (2, 1, 0). The result is not unit length; the fragment stage normalises it. Instances
// need a non-zero determinant, since sign(0) would leave no normal.
inline constexpr const char* kSolidVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aModel0;
layout(location = 2) in vec4 aModel1;
layout(location = 3) in vec4 aModel2;
layout(location = 4) in vec4 aModel3;
layout(location = 5) in vec4 aColour;
layout(location = 6) in vec3 aNormal;
uniform mat4 uViewProjection;
out highp vec3 vNormal;
out mediump vec4 vColour;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    // The cofactor matrix is the inverse transpose up to the determinant's size and sign; the sign
    // keeps a mirrored instance's normals pointing out.
    vec3 x = aModel0.xyz, y = aModel1.xyz, z = aModel2.xyz;
    mat3 cofactors = mat3(cross(y, z), cross(z, x), cross(x, y));
    vNormal = cofactors * aNormal * sign(dot(x, cross(y, z)));
    vColour = aColour;
    gl_Position = uViewProjection * world;
}
)";

// uLightDirection points from the surface towards the light and must have unit length, as it is
// not normalised here. Surfaces turned away keep uAmbient alone. With ambient 0.4 and diffuse 0.8,
// a surface facing the light gets 1.2, so a channel of 0.9 reaches 1.08 and is capped at 1. The
// output is opaque whatever the instance's alpha.
inline constexpr const char* kSolidFragment = R"(#version 300 es
precision highp float;
in highp vec3 vNormal;
in mediump vec4 vColour;
uniform vec3 uLightDirection;
uniform float uAmbient;
uniform float uDiffuse;
out vec4 oColour;
void main() {
    vec3 n = normalize(vNormal);
    float light = uAmbient + uDiffuse * max(dot(n, uLightDirection), 0.0);
    oColour = vec4(min(vColour.rgb * light, vec3(1.0)), 1.0);
}
)";

// aCorner runs from -0.5 to 0.5, so adding 0.5 gives the mix factor. Corner (-0.5, -0.5) takes the
// left and bottom atlas edges, aUv.x and aUv.w. vShape is flat because it holds a kind and sizes
// that must reach each fragment without interpolation.
inline constexpr const char* kQuadVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aModel0;
layout(location = 2) in vec4 aModel1;
layout(location = 3) in vec4 aModel2;
layout(location = 4) in vec4 aModel3;
layout(location = 5) in vec4 aColour;
layout(location = 6) in vec4 aUv;
layout(location = 7) in vec4 aShape;
uniform mat4 uViewProjection;
out highp vec2 vLocal;
out highp vec2 vUv;
out mediump vec4 vColour;
flat out highp vec4 vShape;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vLocal = aCorner;
    // aUv is (left, top, right, bottom) in the atlas; the quad's bottom edge is aCorner.y = -0.5.
    vUv = vec2(mix(aUv.x, aUv.z, aCorner.x + 0.5), mix(aUv.w, aUv.y, aCorner.y + 0.5));
    vColour = aColour;
    vShape = aShape;
    gl_Position = uViewProjection * model * vec4(aCorner, 0.0, 1.0);
}
)";

// vShape.x selects the branch, rounded to the nearest integer; values other than 0 and 1 draw the
// disc. The rounded rectangle is measured in quad heights: 300 x 100 with a radius of 20 arrives
// as z = 3 and y = 0.2, and a radius above half the shorter side is cut to that half, giving a
// pill. fwidth keeps the edge about a pixel wide at any scale. Nearly transparent fragments are
// discarded, so they write neither colour nor depth.
inline constexpr const char* kQuadFragment = R"(#version 300 es
precision highp float;
uniform sampler2D uAtlas;
uniform float uSdfEdge;
in highp vec2 vLocal;
in highp vec2 vUv;
in mediump vec4 vColour;
flat in highp vec4 vShape;
out vec4 oColour;
void main() {
    float alpha;
    int kind = int(vShape.x + 0.5);
    if (kind == 0) {
        // Glyph: a signed distance field, sharp at any size.
        float d = texture(uAtlas, vUv).r;
        float w = max(fwidth(d) * 0.7, 1e-4);
        alpha = smoothstep(uSdfEdge - w, uSdfEdge + w, d);
    } else if (kind == 1) {
        // Rounded rectangle: y is the corner radius and z the width / height, both in heights.
        vec2 halfSize = vec2(vShape.z, 1.0) * 0.5;
        vec2 p = vLocal * vec2(vShape.z, 1.0);
        float r = min(vShape.y, min(halfSize.x, halfSize.y));
        vec2 q = abs(p) - halfSize + r;
        float dist = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
        float w = max(fwidth(dist), 1e-5);
        alpha = 1.0 - smoothstep(-w, w, dist);
    } else {
        // Disc, soft towards its rim by w of the radius (particles).
        float dist = length(vLocal) * 2.0;
        float w = max(fwidth(dist), vShape.w);
        alpha = 1.0 - smoothstep(1.0 - w, 1.0, dist);
    }
    alpha *= vColour.a;
    if (alpha <= 0.004) discard;
    oColour = vec4(vColour.rgb, alpha);
}
)";

// Needs no vertex attributes, just a draw of three vertices: IDs 0, 1 and 2 give (-1, -1), (3, -1)
// and (-1, 3). The parts beyond the screen are clipped, so vUv runs from 0 to 1 over the visible
// area.
inline constexpr const char* kBackdropVertex = R"(#version 300 es
out highp vec2 vUv;
void main() {
    // One triangle that covers the screen.
    vec2 p = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
    vUv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Pattern returns how far to blend from the gradient to uPatternColour; a uPattern outside 1 to 6
// returns 0 and leaves the plain gradient. Pixels are scaled so that the height is always 1920:
// 720 x 1280 is multiplied by 1.5, and other aspect ratios show more or less width. Hash depends
// on the cell or band alone, so clouds and stars stay put from frame to frame. A star's centre
// stays 16 or more from its 80-wide cell's edges, so its disc, at most 4 in radius, is not cut off
// there.
inline constexpr const char* kBackdropFragment = R"(#version 300 es
precision highp float;
in highp vec2 vUv;
uniform vec3 uTop;
uniform vec3 uBottom;
uniform vec3 uPatternColour;
uniform int uPattern;
uniform vec2 uResolution;
out vec4 oColour;

float Hash(vec2 c) { return fract(sin(dot(c, vec2(127.1, 311.7))) * 43758.5453); }
float Disc(vec2 p, vec2 c, float r, float aa) { return 1.0 - smoothstep(r - aa, r + aa, length(p - c)); }

// Patterns are laid out in pixels of the 1080 x 1920 reference screen, so they keep their size.
float Pattern(vec2 p) {
    if (uPattern == 1) {  // dots
        vec2 cell = mod(p, 96.0) - 48.0;
        return 0.35 * Disc(cell, vec2(0.0), 10.0, 1.2);
    }
    if (uPattern == 2) {  // diagonal stripes
        float s = abs(fract((p.x + p.y) / 140.0) - 0.5);
        return 0.22 * smoothstep(0.24, 0.22, s);
    }
    if (uPattern == 3) {  // clouds: a few puffs per band, placed by a hash of the band
        float a = 0.0;
        for (int i = 0; i < 3; ++i) {
            vec2 band = vec2(float(i), floor(p.y / 420.0));
            float cx = mod(Hash(band) * 1400.0 + band.y * 330.0, 1400.0) - 160.0;
            float cy = band.y * 420.0 + 120.0 + Hash(band + 7.0) * 180.0;
            float s = 0.7 + Hash(band + 3.0) * 0.5;
            a = max(a, Disc(p, vec2(cx, cy), 60.0 * s, 1.5));
            a = max(a, Disc(p, vec2(cx + 70.0 * s, cy + 30.0 * s), 80.0 * s, 1.5));
            a = max(a, Disc(p, vec2(cx + 150.0 * s, cy), 58.0 * s, 1.5));
            a = max(a, smoothstep(1.5, -1.5, abs(p.y - cy + 25.0 * s) - 35.0 * s) *
                       step(cx, p.x) * step(p.x, cx + 150.0 * s));
        }
        return 0.75 * a;
    }
    if (uPattern == 4) {  // two rows of rolling hills along the bottom
        float far = 430.0 + 70.0 * sin(p.x / 260.0 + 1.3) + 30.0 * sin(p.x / 97.0);
        float near = 260.0 + 80.0 * sin(p.x / 330.0 + 4.0) + 25.0 * sin(p.x / 120.0 + 2.0);
        return max(0.55 * smoothstep(1.5, -1.5, p.y - far), 0.9 * smoothstep(1.5, -1.5, p.y - near));
    }
    if (uPattern == 5) {  // stars
        vec2 id = floor(p / 80.0);
        vec2 c = (id + 0.2 + 0.6 * vec2(Hash(id), Hash(id + 11.0))) * 80.0;
        float on = step(0.55, Hash(id + 5.0));
        return on * Disc(p, c, 1.5 + 2.5 * Hash(id + 9.0), 1.2);
    }
    if (uPattern == 6) {  // waves
        float y = p.y + 26.0 * sin(p.x / 150.0 + floor(p.y / 170.0));
        float s = abs(mod(y, 170.0) - 85.0);
        return 0.35 * smoothstep(14.0, 11.0, s);
    }
    return 0.0;
}

void main() {
    vec3 colour = mix(uBottom, uTop, smoothstep(0.0, 1.0, vUv.y));
    vec2 p = gl_FragCoord.xy * (1920.0 / max(uResolution.y, 1.0));
    colour = mix(colour, uPatternColour, clamp(Pattern(p), 0.0, 1.0));
    oColour = vec4(colour, 1.0);
}
)";

}  // namespace Liftwell::Render::detail
