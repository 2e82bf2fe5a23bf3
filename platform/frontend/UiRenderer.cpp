/*
 * Walks the live canvases in sorting order and turns their objects into quads in one UiBatch,
 * which is flushed once at the end of draw(). Each object adds its images, then its controls, then
 * its text, and its children follow on top. Expanded drop-downs are only noted in openLists_
 * during the walk; their rows are added after all canvases and the focus frame, so that nothing
 * drawn later in the tree covers them.
 */
#include "platform/frontend/UiRenderer.h"

#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiDropdown.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiNavigation.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"
#include "platform/ui/UiToggle.h"

#include <algorithm>
#include <cmath>

namespace nl {
namespace {

constexpr Color kTrack{0.08f, 0.09f, 0.11f, 0.85f};
constexpr Color kFill{0.55f, 0.6f, 0.68f, 0.95f};
constexpr Color kKnob{0.85f, 0.86f, 0.9f, 1};
constexpr Color kBox{0.1f, 0.11f, 0.14f, 0.9f};
constexpr Color kLabel{0.85f, 0.86f, 0.9f, 1};
constexpr Color kFocus{0.95f, 0.85f, 0.55f, 0.95f};

// Maps a sprite name to a fill; an unknown or empty name gives a plain rectangle.
UiBatch::Fill fillFor(const std::string& sprite) {
    if (sprite == "circle")
        return UiBatch::Fill::Circle;
    if (sprite == "ring")
        return UiBatch::Fill::Ring;
    if (sprite == "rounded")
        return UiBatch::Fill::Rounded;
    if (sprite == "static")
        return UiBatch::Fill::Noise;
    return UiBatch::Fill::Plain;
}

void collectCanvases(SceneObject& object, std::vector<Canvas*>& out) {
    // An inactive object ends the walk here, so canvases below it are left out too.
    if (!object.activeInHierarchy())
        return;
    for (Canvas* c : object.getAll<Canvas>())
        if (c->isActiveAndEnabled())
            out.push_back(c);
    for (SceneObject* child : object.children())
        collectCanvases(*child, out);
}

// Halves the colour of a control that can't be used but keeps its alpha, so it darkens without
// turning more transparent.
Color dimmed(Color c, bool usable) {
    return usable ? c : Color{c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, c.a};
}

} // namespace

std::vector<Canvas*> liveCanvases(Scene& scene) {
    std::vector<Canvas*> out;
    for (SceneObject* root : scene.roots())
        collectCanvases(*root, out);
    // The stable sort keeps scene order among canvases with equal sorting order.
    std::stable_sort(out.begin(), out.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

UiRenderer::UiRenderer(Log& log, const std::string& fontFile) : batch_(log) {
    font_.load(fontFile, log);
}

void UiRenderer::draw(Scene& scene, int width, int height) {
    quads_ = 0;
    // The list holds bare pointers into the scene, so it is rebuilt on each draw. The noise seed
    // set next counts steps of 1/24 s: at 2.5 s it is 60. The remainder by 997 keeps it small
    // enough for a float to hold exactly.
    openLists_.clear();
    // Static grain changes 24 times a second, like film, whatever the frame rate.
    batch_.setNoiseSeed(static_cast<float>(std::fmod(std::floor(scene.time().unscaledTime * 24.0), 997.0)));
    for (Canvas* canvas : liveCanvases(scene))
        drawObject(canvas->object(), canvas->scaleFactor());
    const UiNavigation* nav = scene.system<UiNavigation>();
    const UiSelectable* focus = nav ? nav->focused(scene) : nullptr;
    if (focus && !openLists_.empty() && focus == openLists_.back())
        focus = nullptr; // the list's highlighted row shows the focus instead
    if (focus)
        drawFocus(*focus->object().get<UiRect>());
    // A list that isn't focused gets -1, which matches no row.
    for (const UiDropdown* list : openLists_)
        drawDropdownList(*list, nav && nav->focused(scene) == list ? nav->highlightedRow() : -1);
    // The count has to be read before flush(), which empties the batch.
    quads_ = batch_.size();
    batch_.flush(width, height, font_.texture());
}

void UiRenderer::drawObject(const SceneObject& object, float scale) {
    if (!object.activeInHierarchy())
        return;
    // An object without a UiRect draws nothing itself, but its children are still visited.
    if (const UiRect* rect = object.get<UiRect>()) {
        drawImage(object, *rect);
        drawControls(object, *rect);
        drawText(object, *rect, scale);
    }
    for (const SceneObject* child : object.children())
        drawObject(*child, scale);
}

void UiRenderer::drawImage(const SceneObject& object, const UiRect& rect) {
    for (const UiImage* image : object.getAll<UiImage>()) {
        if (!image->isActiveAndEnabled())
            continue;
        UiBox box = rect.screenBox();
        // The left edge stays put and the width shrinks: a 200 pixel box with a fill amount of
        // 0.25 becomes 50 wide. At 0 the batch drops the quad.
        if (image->filled)
            box.size.x *= image->fillAmount();
        batch_.rect(box.min, box.size, image->color, fillFor(image->sprite));
    }
}

void UiRenderer::drawText(const SceneObject& object, const UiRect& rect, float scale) {
    const UiText* text = object.get<UiText>();
    if (!text || !text->isActiveAndEnabled() || text->text.empty() || !font_.loaded())
        return;
    const UiBox box = rect.screenBox();
    // 0 is left, 1 centre and 2 right, as label() expects; an unknown alignment is centred.
    const int align = text->alignment == "left" ? 0 : text->alignment == "right" ? 2 : 1;
    label(text->text, box.min, box.size, static_cast<float>(std::max(text->fontSize, 1)) * scale,
          text->color, align);
}

// Wraps the text to the box width and adds it line by line from the top down, with y pointing up.
// A block taller than the box sticks out equally above and below.
void UiRenderer::label(const std::string& text, Vec2 min, Vec2 size, float px, Color color,
                       int align) {
    const std::vector<std::string> lines = font_.wrap(text, px, size.x);
    const float lineHeight = font_.lineHeight(px);
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // The block is centred vertically; each baseline sits a cap height below its line's top.
    float top = min.y + (size.y + blockHeight) * 0.5f;
    for (const std::string& line : lines) {
        // Each line is measured on its own, so centred and right-aligned lines each find their own
        // start. For the baseline, an ascent-high strip is centred in the line and lowered by a
        // tenth of px: with top 70, line height 20, ascent 16 and px 16 it lies at 70 - 18 - 1.6 =
        // 50.4.
        const float width = font_.measure(line, px);
        const float x = align == 0   ? min.x
                        : align == 2 ? min.x + size.x - width
                                     : min.x + (size.x - width) * 0.5f;
        font_.draw(batch_, line, Vec2(x, top - (lineHeight + font_.ascent(px)) * 0.5f - px * 0.1f),
                   px, color);
        top -= lineHeight;
    }
}

void UiRenderer::drawControls(const SceneObject& object, const UiRect& rect) {
    const UiBox box = rect.screenBox();
    if (const UiSlider* s = object.get<UiSlider>(); s && s->isActiveAndEnabled()) {
        // All parts scale with the height. At h = 40 the track starts 15 up and is 10 tall, and
        // the knob is 32 across, starting 4 up. The knob is centred on the end of the fill, so at
        // either end of the range half of it lies outside the box.
        const float h = box.size.y;
        const Vec2 trackMin(box.min.x, box.min.y + h * 0.375f);
        batch_.rect(trackMin, Vec2(box.size.x, h * 0.25f), kTrack, UiBatch::Fill::Rounded);
        const float x = box.size.x * s->normalizedValue();
        batch_.rect(trackMin, Vec2(x, h * 0.25f), dimmed(kFill, s->usable()),
                    UiBatch::Fill::Rounded);
        batch_.rect(Vec2(box.min.x + x - h * 0.4f, box.min.y + h * 0.1f), Vec2(h * 0.8f),
                    dimmed(kKnob, s->usable()), UiBatch::Fill::Circle);
    }
    if (const UiToggle* t = object.get<UiToggle>(); t && t->isActiveAndEnabled()) {
        // The square sits at the left edge, centred vertically. The mark is centred in it, as 0.22
        // + 0.56 + 0.22 = 1.
        const float side = box.size.y * 0.8f;
        const Vec2 at(box.min.x, box.min.y + box.size.y * 0.1f);
        batch_.rect(at, Vec2(side), kBox, UiBatch::Fill::Rounded);
        if (t->isOn())
            batch_.rect(at + side * 0.22f, Vec2(side * 0.56f), dimmed(kFill, t->usable()),
                        UiBatch::Fill::Rounded);
    }
    if (const UiDropdown* d = object.get<UiDropdown>(); d && d->isActiveAndEnabled()) {
        batch_.rect(box.min, box.size, kBox, UiBatch::Fill::Rounded);
        const float px = box.size.y * 0.45f;
        // An empty list has no entry to index, so it shows no text; otherwise value() must be a
        // valid index.
        const std::string current =
            d->options.empty() ? "" : d->options[static_cast<size_t>(d->value())];
        label("  " + current, box.min, box.size, px, dimmed(kLabel, d->usable()), 0);
        label(d->expanded() ? "\u25B2  " : "\u25BC  ", box.min, box.size, px, kLabel, 2);
        // Only noted here: rows drawn now would be covered by later siblings and canvases.
        if (d->expanded())
            openLists_.push_back(d);
    }
}

// A light frame just outside the control the keyboard or gamepad would press.
void UiRenderer::drawFocus(const UiRect& rect) {
    const UiBox b = rect.screenBox();
    // The frame starts 2 * w = 6 pixels outside the box and is 3 thick, which leaves a gap of 3. A
    // 100 x 40 control gets a 112 x 52 frame, whatever the canvas scale.
    const float w = 3;
    const Vec2 min = b.min - Vec2(2 * w), size = b.size + Vec2(4 * w);
    batch_.rect(min, Vec2(size.x, w), kFocus);
    batch_.rect(min + Vec2(0, size.y - w), Vec2(size.x, w), kFocus);
    batch_.rect(min, Vec2(w, size.y), kFocus);
    batch_.rect(min + Vec2(size.x - w, 0), Vec2(w, size.y), kFocus);
}

void UiRenderer::drawDropdownList(const UiDropdown& dropdown, int highlighted) {
    for (size_t i = 0; i < dropdown.options.size(); ++i) {
        const UiBox row = dropdown.optionScreenBox(static_cast<int>(i));
        const bool chosen = static_cast<int>(i) == dropdown.value();
        // The highlight wins over the chosen colour when both fall on the same row.
        const Color fill = static_cast<int>(i) == highlighted ? Color{0.42f, 0.45f, 0.55f, 0.97f}
                           : chosen                           ? Color{0.22f, 0.24f, 0.3f, 0.97f}
                                                              : Color{0.12f, 0.13f, 0.16f, 0.97f};
        batch_.rect(row.min, row.size, fill);
        label("  " + dropdown.options[i], row.min, row.size, row.size.y * 0.45f, kLabel, 0);
    }
}

} // namespace nl
