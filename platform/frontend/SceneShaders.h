#pragma once
// Shader bodies of the front end, without version headers (see GlProgram). Internal.

namespace nl::shaders {

/// Put in front of kShapeFragment for its shadowed variant.
extern const char* const kShadowsDefine;
/// Put in front of kShapeFragment for its variant with a cheaper display curve.
extern const char* const kApproximateGammaDefine;
/// Lit shapes: world position and normal out, per-pixel lighting and fog in the fragment body.
extern const char* const kShapeVertex;
/// Up to kMaxLights lights (point, spot, directional), ambient, emission, fog, gamma.
extern const char* const kShapeFragment;
/// Full-screen triangle for the sky.
extern const char* const kSkyVertex;
/// Gradient sky with stars and a moon, turned about the vertical axis by uRotation.
extern const char* const kSkyFragment;
/// Edge smoothing over the finished scene (drawn with kSkyVertex's full-screen triangle): each
/// pixel blended with its neighbours along the edge it lies on, if any.
extern const char* const kEdgeSmoothingFragment;
/// Depth only, for shadow maps.
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
/// Coloured world-space lines (debug overlay).
extern const char* const kLineVertex;
extern const char* const kLineFragment;

/// Camera-facing particle quads: world position, corner (-1..1) and colour.
extern const char* const kParticleVertex;
/// A soft round spot, its colour gamma-corrected like the shapes'.
extern const char* const kParticleFragment;

/// Screen-space interface quads: position, atlas coordinates, colour, fill and size.
extern const char* const kUiVertex;
/// Plain, glyph, circle, ring and rounded fills, antialiased over about one pixel.
extern const char* const kUiFragment;
/// The moving static of Noise quads (same vertex shader): grey grain over the quad's colour,
/// one grain value per 2 x 2 pixel cell and seed from a repeating tile of kGrainSize squared
/// grey values (uGrain), with faint rolling bands.
extern const char* const kStaticFragment;
/// Side of the static's grain tile, texels.
inline constexpr int kGrainSize = 256;

/// Lights a shape shader takes at once (scene lights plus the view light).
inline constexpr int kMaxLights = 9;

} // namespace nl::shaders
