/*
 * GLSL source text for the front end's drawing passes, held as raw strings that a vertex and a
 * fragment body are paired from. A vertex body's outputs must match the inputs its fragment body
 * declares, by name and type, and the C++ side finds uniforms by name, so a rename has to be made
 * on both sides. Shapes, sky and particles compute in linear colour and apply the display curve
 * themselves; lines and interface quads write their colour as given. The sky's triangle also
 * serves edge smoothing, and the interface's vertex body also serves the static.
 */
#include "platform/frontend/SceneShaders.h"

namespace nl::shaders {

// Ends in a newline so the directive is closed before the shader body follows. Without it lit()
// returns 1, so uShadowLight has no visible effect.
const char* const kShadowsDefine = "#define NL_SHADOWS 1\n";
const char* const kApproximateGammaDefine = "#define NL_APPROXIMATE_GAMMA 1\n";

// The normal has its own matrix because an uneven scale in uModel would tilt it off the surface.
// It is left unnormalised here, since interpolation shortens it anyway and the fragment body
// normalises it.
const char* const kShapeVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMat;
out vec3 vWorld;
out vec3 vNormal;
void main() {
    vec4 world = uModel * vec4(aPos, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMat * aNormal;
    gl_Position = uViewProj * world;
}
)";

// The array sizes and the loop bound of 9 must change together with kMaxLights. Point and spot
// ranges must be above 0, as the falloff divides by them: range 7 at 3.5 m gives x = 0.75 and att
// = 0.5625 / 4.675, about 0.12. A spot whose edge cosine is 0.5 reaches full strength at 0.675.
// Normals facing away from the eye are flipped, so both sides of a surface are lit. The shadow
// look-up starts 0.02 along the normal so a surface does not shade itself, and points outside the
// map count as lit. Highlight comes after fog, so distance does not hide it.
const char* const kShapeFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
uniform vec4 uColor;
uniform float uEmission;
uniform float uHighlight;    // 0..1: warm tint and rim over the lit colour
uniform float uBrightness;   // the player's display brightness, 1 as lit
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform int uLightCount;
uniform vec4 uLightPos[9];   // xyz position, w type: 0 point, 1 spot, 2 directional
uniform vec4 uLightDir[9];   // xyz direction the light shines, w cosine of the cone's half angle
uniform vec4 uLightColor[9]; // rgb colour times intensity, a range in metres
uniform vec4 uFog;           // x mode (0 off, 1 exponential, 2 linear), y density, z start, w end
uniform vec3 uFogColor;
uniform vec2 uScreen;        // viewport size in pixels, for the darkened corners
uniform int uShadowLight;    // index of the light with a shadow map, or -1
out vec4 fragColor;

// The shadowed variant is compiled with NL_SHADOWS defined (see kShadowsDefine); the plain one
// carries no shadow code at all, which a software renderer would otherwise pay for.
#ifdef NL_SHADOWS
uniform mat4 uShadowMatrix;  // world to shadow map (x, y, depth in 0..1)
uniform highp sampler2DShadow uShadowMap;

float lit(vec3 n) {
    vec4 p = uShadowMatrix * vec4(vWorld + n * 0.02, 1.0);
    vec3 q = p.xyz / p.w;
    if (q.x <= 0.0 || q.x >= 1.0 || q.y <= 0.0 || q.y >= 1.0 || q.z >= 1.0) return 1.0;
    // One filtered look-up compares the four nearest texels and blends them: four of them
    // spread a texel apart cost a software renderer a tenth of the frame for the same look.
    return texture(uShadowMap, q);
}
#else
float lit(vec3 n) { return 1.0; }
#endif

// The display curve, x to the 1 / 2.2. The approximate variant (kApproximateGammaDefine) blends
// the square and fourth roots instead of a software renderer's log and exp per channel.
#ifdef NL_APPROXIMATE_GAMMA
vec3 display(vec3 x) {
    vec3 r = sqrt(x);
    return mix(sqrt(r), r, 0.858);
}
#else
vec3 display(vec3 x) { return pow(x, vec3(1.0 / 2.2)); }
#endif

float vignette() {
    vec2 q = gl_FragCoord.xy / uScreen - 0.5;
    return 1.0 - 0.6 * dot(q, q);
}

// x to the 24th by squaring: a software renderer's pow is a log and an exp per pixel.
float pow24(float x) {
    float x2 = x * x;
    float x4 = x2 * x2;
    float x8 = x4 * x4;
    return x8 * x8 * x8;
}

vec3 shade(int i, vec3 n, vec3 v, vec3 base, float shadow) {
    vec3 l;
    float att = 1.0;
    if (uLightPos[i].w > 1.5) {
        l = -uLightDir[i].xyz;
    } else {
        vec3 d = uLightPos[i].xyz - vWorld;
        float dist = length(d);
        l = d / max(dist, 0.0001);
        float x = clamp(1.0 - dist * dist / (uLightColor[i].a * uLightColor[i].a), 0.0, 1.0);
        att = x * x / (1.0 + 0.3 * dist * dist);
        if (uLightPos[i].w > 0.5) {
            float c = dot(-l, uLightDir[i].xyz);
            float edge = uLightDir[i].w;
            att *= smoothstep(edge, edge + (1.0 - edge) * 0.35, c);
        }
    }
    if (i == uShadowLight) att *= shadow;
    float diffuse = max(dot(n, l), 0.0);
    float spec = pow24(max(dot(n, normalize(l + v)), 0.0)) * 0.12 * step(0.0, diffuse);
    return uLightColor[i].rgb * att * (base * diffuse + vec3(spec));
}

void main() {
    vec3 v = normalize(uEye - vWorld);
    vec3 n = normalize(vNormal);
    if (dot(n, v) < 0.0) n = -n;
    vec3 base = uColor.rgb;
    vec3 colour = base * uAmbient * (0.75 + 0.25 * n.y) + base * uEmission;
    float shadow = uShadowLight >= 0 ? lit(n) : 1.0;
    for (int i = 0; i < 9; ++i) {
        if (i >= uLightCount) break;
        colour += shade(i, n, v, base, shadow);
    }
    if (uFog.x > 0.5) {
        float dist = length(uEye - vWorld);
        float keep = uFog.x < 1.5 ? exp(-uFog.y * dist)
                                  : clamp((uFog.w - dist) / max(uFog.w - uFog.z, 0.001), 0.0, 1.0);
        colour = mix(uFogColor, colour, keep);
    }
    float rim = 1.0 - max(dot(n, v), 0.0);
    colour += uHighlight * vec3(0.85, 0.65, 0.3) * (0.35 + 0.9 * rim * rim);
    colour *= vignette();
    fragColor = vec4(display(max(colour * uBrightness, vec3(0.0))), uColor.a);
}
)";

// Needs no vertex buffer: vertex numbers 0, 1 and 2 give (-1, -1), (3, -1) and (-1, 3), one
// triangle that covers the whole screen. Its depth is exactly the far value, so against a buffer
// cleared to 1 a GL_LESS test would reject it while GL_LEQUAL passes.
const char* const kSkyVertex = R"(
out vec2 vClip;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vClip = p;
    gl_Position = vec4(p, 1.0, 1.0); // on the far plane, behind everything drawn
}
)";

const char* const kSkyFragment = R"(
in vec2 vClip;
uniform mat4 uInvViewProj;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform float uRotation; // radians about the vertical axis
uniform vec4 uFog;       // as in the shape shader; fog thickens the horizon
uniform vec3 uFogColor;
uniform vec2 uScreen;
uniform float uBrightness;
out vec4 fragColor;

float hash(vec3 p) {
    p = fract(p * 0.3183099 + 0.1);
    p *= 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}

void main() {
    vec4 near = uInvViewProj * vec4(vClip, -1.0, 1.0);
    vec4 far = uInvViewProj * vec4(vClip, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - near.xyz / near.w);
    float c = cos(uRotation), s = sin(uRotation);
    vec3 r = vec3(c * dir.x + s * dir.z, dir.y, -s * dir.x + c * dir.z);
    float up = clamp(dir.y, 0.0, 1.0);
    vec3 colour = mix(uHorizon, uTop, sqrt(up));
    if (dir.y < 0.0) colour = uHorizon * (1.0 + dir.y * 0.6);
    vec3 cell = floor(r * 180.0);
    float h = hash(cell);
    if (h > 0.985 && dir.y > 0.02) {
        float d = length(fract(r * 180.0) - 0.5);
        colour += vec3(0.8, 0.85, 1.0) * (h - 0.985) * 60.0 * smoothstep(0.35, 0.0, d) * up;
    }
    vec3 moon = normalize(vec3(0.45, 0.35, 0.82));
    float m = dot(r, moon);
    colour += vec3(0.9, 0.9, 0.8) * smoothstep(0.9992, 0.9996, m);
    colour += vec3(0.25, 0.28, 0.35) * pow(max(m, 0.0), 200.0);
    if (uFog.x > 0.5) colour = mix(colour, uFogColor, 0.6 * (1.0 - sqrt(up)));
    vec2 q = gl_FragCoord.xy / uScreen - 0.5;
    colour *= 1.0 - 0.6 * dot(q, q);
    fragColor = vec4(pow(max(colour * uBrightness, vec3(0.0)), vec3(1.0 / 2.2)), 1.0);
}
)";

const char* const kEdgeSmoothingFragment = R"(
uniform sampler2D uPicture; // the finished scene, filtered linearly, clamped at its borders
uniform vec2 uTexel;        // 1 / the picture's size
out vec4 fragColor;

float luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }

void main() {
    vec2 uv = gl_FragCoord.xy * uTexel;
    vec3 centre = texture(uPicture, uv).rgb;
    float nw = luma(textureOffset(uPicture, uv, ivec2(-1, 1)).rgb);
    float ne = luma(textureOffset(uPicture, uv, ivec2(1, 1)).rgb);
    float sw = luma(textureOffset(uPicture, uv, ivec2(-1, -1)).rgb);
    float se = luma(textureOffset(uPicture, uv, ivec2(1, -1)).rgb);
    float m = luma(centre);
    float lo = min(m, min(min(nw, ne), min(sw, se)));
    float hi = max(m, max(max(nw, ne), max(sw, se)));
    // Along the edge: at right angles to the brightness gradient, stretched where the edge is
    // nearly level or upright so the blend reaches along it, at most 8 pixels each way.
    vec2 gradient = vec2((ne + se) - (nw + sw), (nw + ne) - (sw + se));
    vec2 along = vec2(-gradient.y, gradient.x);
    float damp = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + damp), vec2(-8.0), vec2(8.0)) * uTexel;
    vec3 near = 0.5 * (texture(uPicture, uv - along / 6.0).rgb + texture(uPicture, uv + along / 6.0).rgb);
    vec3 far = 0.5 * near + 0.25 * (texture(uPicture, uv - along * 0.5).rgb +
                                    texture(uPicture, uv + along * 0.5).rgb);
    // The wider blend crossed another edge when it leaves the neighbourhood's range.
    float f = luma(far);
    fragColor = vec4(f < lo || f > hi ? near : far, 1.0);
}
)";

// Reads only the position, at the same location 0 as kShapeVertex, so the same shape meshes can
// feed it. uViewProj is the light's matrix here, not the camera's.
const char* const kDepthVertex = R"(
layout(location = 0) in vec3 aPos;
uniform mat4 uModel;
uniform mat4 uViewProj;
void main() { gl_Position = uViewProj * uModel * vec4(aPos, 1.0); }
)";

// Empty because depth is written from gl_Position without help, and the shadow framebuffer has no
// colour buffer to fill.
const char* const kDepthFragment = R"(
void main() {}
)";

// Points arrive already in world space, so there is no model matrix. The colour blends along a
// line whose ends differ.
const char* const kLineVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProj;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// No display curve is applied, so the colours given must already be as they should appear on
// screen.
const char* const kLineFragment = R"(
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// Each corner arrives at its final world position, already turned to the camera, so this only
// projects it. aCorner does not move the vertex; it tells the fragment body how far from the
// centre a pixel lies.
const char* const kParticleVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vCorner = aCorner;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// The max keeps negative colours out of pow, where the result is undefined. Colour is not
// multiplied by alpha, so blending has to weight it by source alpha.
const char* const kParticleFragment = R"(
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float a = smoothstep(1.0, 0.2, length(vCorner));
    fragColor = vec4(pow(max(vColor.rgb, vec3(0.0)), vec3(1.0 / 2.2)), vColor.a * a);
}
)";

// Positions are pixels from the bottom-left corner: on a 1280 wide screen x = 320 becomes -0.5.
// Fill, seed and size are interpolated like the rest, so all vertices of a quad must carry the
// same values.
const char* const kUiVertex = R"(
layout(location = 0) in vec4 aPosUv;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec4 aShape; // fill, local x, local y (-1..1), noise seed
layout(location = 3) in vec2 aSize;  // quad size in pixels
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec4 vShape;
out vec2 vSize;
void main() {
    vUv = aPosUv.zw;
    vColor = aColor;
    vShape = aShape;
    vSize = aSize;
    gl_Position = vec4(aPosUv.xy / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Fill is 0 plain, 1 glyph, 2 circle, 3 ring and 4 rounded, tested between halves because it
// arrives as an interpolated float. Distances are in pixels, which keeps edges about one pixel
// soft at every size. In a 40 pixel square r is 20: the circle is half covered at 19.5, and the
// ring at 15.6 and 19.6, so it stays inside the quad. Rounded corners have a radius of 12 pixels,
// less when the short side is under 24.
const char* const kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec4 vShape;
in vec2 vSize;
uniform sampler2D uFont;
out vec4 fragColor;

void main() {
    float a = 1.0;
    vec2 p = vShape.yz * vSize * 0.5;
    float r = min(vSize.x, vSize.y) * 0.5;
    if (vShape.x > 0.5 && vShape.x < 1.5) {
        a = texture(uFont, vUv).r;
    } else if (vShape.x > 1.5 && vShape.x < 2.5) {
        a = clamp(0.5 - (length(p) - r + 0.5), 0.0, 1.0);
    } else if (vShape.x > 2.5 && vShape.x < 3.5) {
        a = clamp(0.5 - (abs(length(p) - r * 0.88) - r * 0.1), 0.0, 1.0);
    } else if (vShape.x > 3.5) {
        float rr = min(r, 12.0);
        vec2 q = abs(p) - (vSize * 0.5 - vec2(rr));
        a = clamp(0.5 - (length(max(q, vec2(0.0))) + min(max(q.x, q.y), 0.0) - rr + 0.5), 0.0, 1.0);
    }
    fragColor = vec4(vColor.rgb, vColor.a * a);
}
)";

// Adding 0.5 before dividing aims at a texel's centre, so unfiltered sampling cannot slip to its
// neighbour. Seed 2 shifts the tile by (74, 182) cells; whole seeds 256 apart show the same grain.
// The band swings between 0.7 and 1 about every 9 pixel rows, and darker grains are also more
// transparent, down to 0.6 of the quad's alpha.
const char* const kStaticFragment = R"(
in vec4 vColor;
in vec4 vShape;
uniform sampler2D uGrain; // kGrainSize squared grey values, repeating, sampled unfiltered
out vec4 fragColor;

void main() {
    // One grain value per 2 x 2 pixel cell; each seed shifts the tile to new grain.
    vec2 cell = floor(gl_FragCoord.xy * 0.5) + vShape.w * vec2(37.0, 91.0);
    float n = texture(uGrain, (cell + 0.5) / 256.0).r; // 256: kGrainSize
    float band = 0.85 + 0.15 * sin(gl_FragCoord.y * 0.7 + vShape.w * 3.1);
    fragColor = vec4(vColor.rgb * n * band, vColor.a * (0.6 + 0.4 * n));
}
)";

} // namespace nl::shaders
