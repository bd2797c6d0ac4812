#pragma once
// GLSL ES 3.00 source of the widget shape program (the same text runs under WebGL2): one instanced
// quad per image, its shape found by a signed distance in the rect's own reference pixels, so edges
// stay sharp and anti-aliased at any size and scale. Glyphs of labels and icons go through the
// renderer's quad program and the glyph atlas instead.
//
// Instance (seven vec4s, UIShapeInstance): origin of the rect's lower-left corner and its size;
// the canvas-space step of one reference pixel along the rect's x and y (scale and rotation);
// fill colour; border colour; kind, corner radius, border width, ring thickness or shadow
// softness; fill method (-1 none), origin, direction (+1 clockwise), amount; star points and inner
// ratio. Colours come in straight alpha; the program writes premultiplied alpha.

namespace Liftwell::Render::detail {

inline constexpr const char* kUIShapeVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aRect;
layout(location = 2) in vec4 aAxes;
layout(location = 3) in vec4 aColour;
layout(location = 4) in vec4 aBorderColour;
layout(location = 5) in vec4 aShape;
layout(location = 6) in vec4 aFill;
layout(location = 7) in vec4 aStar;
uniform mat4 uCanvasToClip;
out highp vec2 vLocal;
flat out highp vec2 vSize;
flat out mediump vec4 vColour;
flat out mediump vec4 vBorderColour;
flat out highp vec4 vShape;
flat out highp vec4 vFill;
flat out highp vec4 vStar;
void main() {
    vec2 local = (aCorner + 0.5) * aRect.zw;
    vec2 canvas = aRect.xy + aAxes.xy * local.x + aAxes.zw * local.y;
    vLocal = local;
    vSize = aRect.zw;
    vColour = aColour;
    vBorderColour = aBorderColour;
    vShape = aShape;
    vFill = aFill;
    vStar = aStar;
    gl_Position = uCanvasToClip * vec4(canvas, 0.0, 1.0);
}
)";

inline constexpr const char* kUIShapeFragment = R"(#version 300 es
precision highp float;
in highp vec2 vLocal;
flat in highp vec2 vSize;
flat in mediump vec4 vColour;
flat in mediump vec4 vBorderColour;
flat in highp vec4 vShape;
flat in highp vec4 vFill;
flat in highp vec4 vStar;
out vec4 oColour;

const float PI = 3.14159265;

float RoundBox(vec2 p, vec2 halfSize, float r) {
    r = min(r, min(halfSize.x, halfSize.y));
    vec2 q = abs(p) - halfSize + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

// An ellipse filling the rect, as a distance scaled to its short radius (exact for a circle).
float Ellipse(vec2 p, vec2 halfSize) {
    float r = min(halfSize.x, halfSize.y);
    return (length(p / halfSize) - 1.0) * r;
}

// A star of n points, one pointing up, outer radius r, inner radius r * inner: the point is folded
// into half of one point's wedge, where the star is the triangle (centre, tip, notch).
float Star(vec2 p, float r, float n, float inner) {
    float wedge = 2.0 * PI / n;
    float a = atan(p.x, p.y);
    a = abs(mod(a + wedge * 0.5, wedge) - wedge * 0.5);
    vec2 q = length(p) * vec2(sin(a), cos(a));
    vec2 tip = vec2(0.0, r);
    vec2 notch = inner * r * vec2(sin(wedge * 0.5), cos(wedge * 0.5));
    vec2 e = notch - tip, w = q - tip;
    vec2 nearest = tip + e * clamp(dot(w, e) / dot(e, e), 0.0, 1.0);
    float side = e.x * w.y - e.y * w.x;  // < 0: on the centre's side of the edge
    return length(q - nearest) * (side < 0.0 ? -1.0 : 1.0);
}

// How much of the pixel the fill keeps (1 inside, 0 outside, smooth over one pixel at its edges).
float FillCoverage(vec2 local, vec2 p, float px) {
    int method = int(vFill.x + 0.5) - 1;  // -1 none, 0 horizontal, 1 vertical, 2 radial
    if (method < 0) return 1.0;
    float amount = vFill.w;
    int origin = int(vFill.y + 0.5);
    if (method == 0) {
        float x = origin == 1 ? vSize.x - local.x : local.x;
        return clamp((amount * vSize.x - x) / px + 0.5, 0.0, 1.0);
    }
    if (method == 1) {
        float y = origin == 1 ? vSize.y - local.y : local.y;
        return clamp((amount * vSize.y - y) / px + 0.5, 0.0, 1.0);
    }
    // Radial: the sweep starts at the bottom, right, top or left and turns by vFill.z (+1 clockwise).
    float start = origin == 0 ? -0.5 * PI : origin == 1 ? 0.0 : origin == 2 ? 0.5 * PI : PI;
    float a = atan(p.y, p.x);
    float t = mod((start - a) * vFill.z, 2.0 * PI);
    float radius = max(length(p), 1e-3);
    float toEnd = (amount * 2.0 * PI - t) * radius;
    float fromStart = t * radius;
    return clamp(min(toEnd, fromStart) / px + 0.5, 0.0, 1.0);
}

void main() {
    int kind = int(vShape.x + 0.5);
    vec2 halfSize = vSize * 0.5;
    vec2 p = vLocal - halfSize;
    float px = max(max(fwidth(vLocal.x), fwidth(vLocal.y)), 1e-4);  // one screen pixel in reference pixels
    float d;
    float softness = 0.0;
    if (kind == 1) d = RoundBox(p, halfSize, vShape.y);                        // rounded rect
    else if (kind == 2) d = Ellipse(p, halfSize);                              // circle
    else if (kind == 3) d = abs(Ellipse(p, halfSize) + vShape.w * 0.5) - vShape.w * 0.5;  // ring
    else if (kind == 4) d = Star(p, min(halfSize.x, halfSize.y), vStar.x, vStar.y);       // star
    else if (kind == 5) d = RoundBox(p, halfSize, min(halfSize.x, halfSize.y));          // pill
    else if (kind == 6) {                                                                // shadow
        softness = max(vShape.w, px);
        d = RoundBox(p, halfSize - softness, max(vShape.y - softness * 0.5, 0.0));
    } else d = RoundBox(p, halfSize, 0.0);                                      // rect
    float coverage;
    if (kind == 6) {
        float t = clamp(d / softness, 0.0, 1.0);
        coverage = (1.0 - t) * (1.0 - t);
    } else {
        coverage = clamp(0.5 - d / px, 0.0, 1.0);
    }
    coverage *= FillCoverage(vLocal, p, px);
    vec4 fill = vec4(vColour.rgb * vColour.a, vColour.a);
    float border = vShape.z;
    if (border > 0.0 && kind != 6) {
        vec4 edge = vec4(vBorderColour.rgb * vBorderColour.a, vBorderColour.a);
        fill = mix(edge, fill, clamp((-d - border) / px + 0.5, 0.0, 1.0));
    }
    oColour = fill * coverage;
    if (oColour.a <= 0.002) discard;
}
)";

}  // namespace Liftwell::Render::detail
