#pragma once
// GLSL ES 3.00 sources of the textured programs (the same text runs under WebGL2).
//
//  - Sprite: instanced quads of the world showing a texture tinted by a colour, blended.
//  - Blit: a full-screen triangle copying a texture into a render texture as it is.
//  - SimpleOutline ("Halvex/SimpleOutline"): the same copy with an outline of _OutlineColor around
//    whatever is opaque, _OutlineSize texels wide: each transparent texel takes the outline as far
//    as any texel within that distance is opaque.

namespace Liftwell::Render::detail {

inline constexpr const char* kSpriteVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aModel0;
layout(location = 2) in vec4 aModel1;
layout(location = 3) in vec4 aModel2;
layout(location = 4) in vec4 aModel3;
layout(location = 5) in vec4 aColour;
uniform mat4 uViewProjection;
out highp vec2 vUv;
out mediump vec4 vColour;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vUv = aCorner + 0.5;
    vColour = aColour;
    gl_Position = uViewProjection * model * vec4(aCorner, 0.0, 1.0);
}
)";

inline constexpr const char* kSpriteFragment = R"(#version 300 es
precision highp float;
uniform sampler2D uTexture;
in highp vec2 vUv;
in mediump vec4 vColour;
out vec4 oColour;
void main() {
    oColour = texture(uTexture, vUv) * vColour;
}
)";

// Covers the target with one triangle; vUv runs 0 … 1 over the target.
inline constexpr const char* kBlitVertex = R"(#version 300 es
out highp vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kBlitFragment = R"(#version 300 es
precision highp float;
uniform sampler2D _MainTex;
in highp vec2 vUv;
out vec4 oColour;
void main() {
    oColour = texture(_MainTex, vUv);
}
)";

inline constexpr const char* kSimpleOutlineFragment = R"(#version 300 es
precision highp float;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform vec4 _OutlineColor;
uniform float _OutlineSize;
in highp vec2 vUv;
out vec4 oColour;
void main() {
    vec4 colour = texture(_MainTex, vUv);
    // The most opaque texel on rings at the outline's distance and at half of it, 16 directions each.
    float around = 0.0;
    for (int i = 0; i < 16; ++i) {
        float angle = float(i) * 0.39269908;
        vec2 step = vec2(cos(angle), sin(angle)) * _OutlineSize * _MainTex_TexelSize.xy;
        around = max(around, texture(_MainTex, vUv + step).a);
        around = max(around, texture(_MainTex, vUv + step * 0.5).a);
    }
    float outline = _OutlineColor.a * around * (1.0 - colour.a);
    float alpha = colour.a + outline;
    vec3 rgb = alpha > 0.0 ? (colour.rgb * colour.a + _OutlineColor.rgb * outline) / alpha : vec3(0.0);
    oColour = vec4(rgb, alpha);
}
)";

}  // namespace Liftwell::Render::detail
