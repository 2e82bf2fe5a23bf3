/*
 * Draws a scene from above into an image and writes it as a PNG. The extent of the walkable floors
 * sets the size of a Canvas, and the layers are then painted over one another: box colliders,
 * fixtures with patrol routes, room names, and last a legend in a strip added on the right. World
 * x and z become pixel columns and rows, and height serves only to sort and filter the boxes.
 * Later layers cover earlier ones, so the order of the calls matters.
 */
#include "app/SceneMap.h"

#include "platform/core/FieldTable.h"
#include "platform/core/Scene.h"
#include "platform/frontend/ImageText.h"
#include "platform/frontend/Screenshot.h"
#include "platform/navigation/NavMeshSystem.h"
#include "platform/physics/CharacterCapsule.h"
#include "platform/physics/Colliders.h"
#include "platform/render/MeshRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace nl {
namespace {

struct Rgb {
    uint8_t r, g, b;
};

// What each fixture looks like on the map, by the behaviour that makes it one.
const std::map<std::string, Rgb> kMarkers = {
    {"Door", {230, 140, 40}},         {"Drawers", {255, 150, 170}},
    {"HidePlayer", {70, 120, 255}},   {"CrouchBlock", {60, 220, 220}},
    {"EnterBearTrap", {230, 30, 30}}, {"BearTrap", {230, 30, 30}},
    {"CreakFloor", {220, 60, 220}},   {"Escape", {60, 230, 90}},
    {"CarEnd", {60, 230, 90}},        {"WispethAI", {200, 190, 255}},
};
// Patrol rounds and positions of the chasing enemies.
const std::map<std::string, Rgb> kEnemies = {
    {"Muldra", {255, 80, 80}}, {"Grandpa", {255, 170, 60}}, {"NOS", {190, 90, 255}}};
// The legend below takes its colours from these constants and from the two maps. It reads the maps
// with at(), which throws for an absent key while the program starts, so a class renamed in a map
// must be renamed there too.
constexpr Rgb kItem{250, 240, 120}, kPlayer{255, 255, 255}, kWall{215, 212, 200},
              kFurniture{125, 100, 75};

// The legend's rows, in the order they are listed.
const std::pair<const char*, Rgb> kLegend[] = {
    {"Player (facing)", kPlayer},
    {"Item", kItem},
    {"Door", kMarkers.at("Door")},
    {"Drawer, locker", kMarkers.at("Drawers")},
    {"Hiding place", kMarkers.at("HidePlayer")},
    {"Crawl hole", kMarkers.at("CrouchBlock")},
    {"Bear trap", kMarkers.at("EnterBearTrap")},
    {"Creaking board", kMarkers.at("CreakFloor")},
    {"Car, way out", kMarkers.at("Escape")},
    {"Ghost", kMarkers.at("WispethAI")},
    {"Muldra and round", kEnemies.at("Muldra")},
    {"Grandpa and round", kEnemies.at("Grandpa")},
    {"NOS and round", kEnemies.at("NOS")},
    {"Wall", kWall},
    {"Furniture", kFurniture},
};
// The swatches start 16 pixels into the strip and the labels 24 further on, which leaves 220
// pixels for a label.
constexpr int kLegendWidth = 260;

// An image with a fixed mapping from world to pixels. quad(), dot() and line() take world
// coordinates, box() takes pixels, and all four paint through blend(), which drops whatever lies
// outside the image.
class Canvas {
public:
    Canvas(float minX, float minZ, float maxX, float maxZ, int ppm)
        : minX_(minX), minZ_(minZ), ppm_(static_cast<float>(ppm)) {
        // The extra pixel makes room for the far edge: 10 metres at 20 pixels each give 201
        // columns, and a point at maxX lands in column 200.
        image_.width = static_cast<int>(std::ceil((maxX - minX) * ppm_)) + 1;
        image_.height = static_cast<int>(std::ceil((maxZ - minZ) * ppm_)) + 1;
        image_.rgba.assign(static_cast<size_t>(image_.width) * image_.height * 4, 12);
    }

    // Fills the convex quad of four world corners (x, z).
    void quad(const std::array<Vec2, 4>& corners, Rgb c, float alpha = 1) {
        // Finds the box of pixels round the four corners, cuts it to the image and tests the
        // centre of each pixel in it. The starting values are beyond any real corner, so the first
        // corner replaces them.
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        std::array<Vec2, 4> p;
        for (size_t i = 0; i < 4; ++i) {
            p[i] = toPixel(corners[i]);
            x0 = std::min(x0, p[i].x), x1 = std::max(x1, p[i].x);
            y0 = std::min(y0, p[i].y), y1 = std::max(y1, p[i].y);
        }
        for (int y = std::max(0, int(y0)); y <= std::min(image_.height - 1, int(y1)); ++y)
            for (int x = std::max(0, int(x0)); x <= std::min(image_.width - 1, int(x1)); ++x)
                if (inside(p, Vec2(x + 0.5f, y + 0.5f)))
                    blend(x, y, c, alpha);
    }

    void dot(Vec2 world, float radiusPixels, Rgb c) {
        const Vec2 p = toPixel(world);
        for (int y = int(p.y - radiusPixels); y <= int(p.y + radiusPixels); ++y)
            for (int x = int(p.x - radiusPixels); x <= int(p.x + radiusPixels); ++x)
                if (glm::length(Vec2(x, y) - p) <= radiusPixels)
                    blend(x, y, c, 1);
    }

    void line(Vec2 a, Vec2 b, Rgb c) {
        const Vec2 pa = toPixel(a), pb = toPixel(b);
        // About one step per pixel of length, so that no gaps appear. The minimum of 1 avoids a
        // division by zero when both ends fall on the same pixel.
        const int steps = std::max(1, int(glm::length(pb - pa)));
        for (int i = 0; i <= steps; ++i) {
            const Vec2 p = pa + (pb - pa) * (float(i) / float(steps));
            blend(int(p.x), int(p.y), c, 1);
            // The neighbour on the right makes steep lines two pixels wide; level ones stay one
            // pixel high.
            blend(int(p.x) + 1, int(p.y), c, 1);
        }
    }

    Image& image() { return image_; }
    Vec2 pixel(Vec2 world) const { return toPixel(world); }
    // Adds `pixels` of background on the right (rows keep their places).
    void widen(int pixels) {
        // Rows lie one after another in memory, so a new width moves every row but the first, and
        // they have to be copied one by one. The mapping from world to pixels stays valid, because
        // the strip is added on the side away from the origin.
        Image wide;
        wide.width = image_.width + pixels;
        wide.height = image_.height;
        wide.rgba.assign(static_cast<size_t>(wide.width) * wide.height * 4, 12);
        for (int y = 0; y < image_.height; ++y)
            std::copy_n(&image_.rgba[static_cast<size_t>(y) * image_.width * 4], image_.width * 4,
                        &wide.rgba[static_cast<size_t>(y) * wide.width * 4]);
        image_ = std::move(wide);
    }
    // Both ends are included: 0 to 14 paints 15 pixels.
    void box(int x0, int y0, int x1, int y1, Rgb c) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                blend(x, y, c, 1);
    }

private:
    // Rows count up with z, so north is at the top once the image is written bottom-up.
    Vec2 toPixel(Vec2 w) const { return {(w.x - minX_) * ppm_, (w.y - minZ_) * ppm_}; }

    // The cross product tells on which side of an edge the point lies; inside a convex shape the
    // signs never mix, whichever way the corners run. For the square from (0,0) to (4,4), the
    // point (5,2) gives 8 on the first edge and -4 on the second, so it is outside. Zero, a point
    // on an edge line, does not count against it.
    static bool inside(const std::array<Vec2, 4>& p, Vec2 q) {
        bool pos = false, neg = false;
        for (size_t i = 0; i < 4; ++i) {
            const Vec2 a = p[i], b = p[(i + 1) % 4];
            const float cross = (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x);
            pos |= cross > 0, neg |= cross < 0;
        }
        return !(pos && neg);
    }

    void blend(int x, int y, Rgb c, float a) {
        if (x < 0 || y < 0 || x >= image_.width || y >= image_.height)
            return;
        uint8_t* px = &image_.rgba[(static_cast<size_t>(y) * image_.width + x) * 4];
        // The difference is taken as int, so it can be negative and darken the pixel: 200 towards
        // 100 at 0.5 gives 150.
        px[0] = static_cast<uint8_t>(px[0] + (c.r - px[0]) * a);
        px[1] = static_cast<uint8_t>(px[1] + (c.g - px[1]) * a);
        px[2] = static_cast<uint8_t>(px[2] + (c.b - px[2]) * a);
        px[3] = 255;
    }

    Image image_;
    float minX_, minZ_, ppm_;
};

// A box seen from above: its corners as world (x, z), in order round the outline, and the world
// heights of its upper and lower faces.
struct Footprint {
    std::array<Vec2, 4> corners;
    float top = 0, bottom = 0;
};

Footprint footprint(const BoxCollider& box) {
    const SceneObject& o = box.object();
    const Vec3 h = box.size * 0.5f;
    Footprint f;
    f.top = -1e9f, f.bottom = 1e9f;
    // The corners must run round the box. Canvas::quad() treats neighbours in this list as edges,
    // and a crossed order would no longer describe a convex shape.
    const std::array<Vec2, 4> signs = {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)};
    for (size_t i = 0; i < 4; ++i) {
        const Vec3 w = o.transformPoint(box.center + Vec3(signs[i].x * h.x, 0, signs[i].y * h.z));
        f.corners[i] = Vec2(w.x, w.z);
    }
    // Heights are taken at the middle of both faces. Using min and max keeps `top` above `bottom`
    // even for an object turned upside down.
    for (float sy : {-1.f, 1.f}) {
        const float y = o.transformPoint(box.center + Vec3(0, sy * h.y, 0)).y;
        f.top = std::max(f.top, y), f.bottom = std::min(f.bottom, y);
    }
    return f;
}

template <class F> void forEachActive(const Scene& scene, F&& fn) {
    // The lambda receives itself as a parameter because it has no name to call itself by. Parents
    // are visited before their children.
    auto visit = [&](auto& self, const SceneObject& o) -> void {
        fn(o);
        for (const SceneObject* child : o.children())
            self(self, *child);
    };
    for (const SceneObject* root : scene.roots())
        visit(visit, *root);
}

Rgb floorColour(const SceneObject& o) {
    const auto* r = o.get<MeshRenderer>();
    if (!r)
        return {70, 64, 58};
    // Brightens dark floor colours so that they stand out from the background: 0.1 becomes 70, and
    // anything from about 0.72 upwards is capped at 255.
    auto lift = [](float v) { return static_cast<uint8_t>(std::clamp(40 + v * 300, 0.f, 255.f)); };
    return {lift(r->color.r), lift(r->color.g), lift(r->color.b)};
}

void drawGeometry(const Scene& scene, Canvas& canvas) {
    std::vector<std::pair<Footprint, const BoxCollider*>> boxes;
    forEachActive(scene, [&](const SceneObject& o) {
        // Triggers are left out here, as they are not solid; drawFixtures() can still paint one
        // that belongs to a marked behaviour.
        for (const BoxCollider* b : o.getAll<BoxCollider>())
            if (!b->isTrigger)
                boxes.push_back({footprint(*b), b});
    });
    // Floors first, lowest first, so furniture and walls stay on top.
    std::stable_sort(boxes.begin(), boxes.end(),
                     [](auto& a, auto& b) { return a.first.top < b.first.top; });
    for (auto& [f, b] : boxes) {
        // Walkable boxes are drawn at any height. Others must reach above 0.25 and start below
        // 1.8, which drops a rug with its top at 0.1 and a ceiling that starts at 2.6. Of the
        // rest, a box from 0 to 2.5 is taller than 2 and drawn as a wall, one from 0 to 0.9 as
        // furniture.
        if (b->navigation == "walkable")
            canvas.quad(f.corners, floorColour(b->object()));
        else if (f.bottom < 1.8f && f.top > 0.25f)
            canvas.quad(f.corners, f.top - f.bottom > 2.f ? kWall : kFurniture);
    }
}

// The world z ends up in the y of the result, which is how Canvas expects it.
Vec2 flat(Vec3 p) { return {p.x, p.z}; }

// The way an enemy walks from `a` to `b`: the navigation mesh's path, or a straight line in a
// scene without one.
void drawLeg(const Scene& scene, Vec3 a, Vec3 b, Rgb colour, Canvas& canvas) {
    const NavMeshSystem* nav = scene.system<NavMeshSystem>();
    std::vector<Vec3> path = nav && nav->hasMesh() ? nav->findPath(a, b) : std::vector<Vec3>{};
    // Also covers a mesh on which no path was found, so a leg is drawn in either case.
    if (path.size() < 2)
        path = {a, b};
    for (size_t i = 0; i + 1 < path.size(); ++i)
        canvas.line(flat(path[i]), flat(path[i + 1]), colour);
}

void drawPatrol(const Component& enemy, Rgb colour, Canvas& canvas) {
    // FieldTable takes a component that is not const; the fields are only read here.
    FieldTable table(const_cast<Component&>(enemy));
    std::vector<Vec3> points;
    // Looks for fields nav1 to nav9. Numbers without a field and references without an object are
    // passed over, so the round joins the points that remain.
    for (int i = 1; i <= 9; ++i)
        if (const FieldRef* f = table.find("nav" + std::to_string(i)))
            forEachRef(*f, [&](const RefBase& r, const std::string&) {
                if (r.object())
                    points.push_back(r.object()->position());
            });
    for (size_t i = 0; i < points.size(); ++i) {
        // The remainder closes the round: with three points the legs are 0 to 1, 1 to 2 and 2 to
        // 0. A single point gives a leg to itself.
        drawLeg(enemy.scene(), points[i], points[(i + 1) % points.size()], colour, canvas);
        canvas.dot(flat(points[i]), 3, colour);
    }
    canvas.dot(flat(enemy.object().position()), 6, colour);
}

void drawFixtures(const Scene& scene, Canvas& canvas) {
    forEachActive(scene, [&](const SceneObject& o) {
        for (const auto& c : o.components()) {
            const std::string cls = c->className();
            // No `continue` follows here, so a class listed in both maps would get its round as
            // well as its marker.
            if (auto e = kEnemies.find(cls); e != kEnemies.end())
                drawPatrol(*c, e->second, canvas);
            auto m = kMarkers.find(cls);
            if (m == kMarkers.end())
                continue;
            const auto* box = o.get<BoxCollider>();
            // Boxes with a tiny base get only the dot: 0.2 by 0.2 is 0.04 and too small, 0.9 by
            // 0.1 is 0.09 and is filled. The fill is translucent to let the geometry under it
            // show.
            if (box && box->size.x * box->size.z > 0.05f)
                canvas.quad(footprint(*box).corners, m->second, 0.55f);
            canvas.dot(flat(o.position()), 4, m->second);
        }
        // Items carry their catalogue names: "BatteryObj", "OldKeyObj" …
        if (o.name().size() > 3 && o.name().ends_with("Obj") && o.activeInHierarchy())
            canvas.dot(flat(o.position()), 4, kItem);
        if (o.compareTag("Player") && o.get<CharacterCapsule>()) {
            canvas.dot(flat(o.position()), 6, kPlayer);
            canvas.line(flat(o.position()), flat(o.position() + o.forward() * 1.2f), kPlayer);
        }
    });
}

// Each object tagged "room" gets its name on the piece nearest the middle of its pieces (the
// middle itself of a yard round the house lies inside the house).
void drawRoomNames(const Scene& scene, Canvas& canvas, const ImageText& text, float px) {
    for (const SceneObject* room : scene.findAllWithTag("room")) {
        // Starts from the room object's own position, so that point counts towards the middle, and
        // a room with no pieces is labelled right there.
        Vec2 lo = flat(room->position()), hi = lo;
        for (const SceneObject* piece : room->children())
            lo = glm::min(lo, flat(piece->position())), hi = glm::max(hi, flat(piece->position()));
        const Vec2 middle = (lo + hi) * 0.5f;
        Vec2 spot = middle;
        float nearest = 1e9f;
        for (const SceneObject* piece : room->children())
            if (const float d = glm::distance(flat(piece->position()), middle); d < nearest)
                nearest = d, spot = flat(piece->position());
        const Vec2 at = canvas.pixel(spot);
        const float w = text.measure(room->name(), px);
        // A black copy, shifted by one pixel, goes first as a shadow, so the light text stays
        // readable on pale floors. Half the measured width is taken off to centre the name.
        text.draw(canvas.image(), room->name(), at.x - w / 2 + 1, at.y - px / 3 - 1, px, 0, 0, 0);
        text.draw(canvas.image(), room->name(), at.x - w / 2, at.y - px / 3, px, 245, 245, 235);
    }
}

void drawLegend(Canvas& canvas, const ImageText& text) {
    // Read before widen() changes the width, since the strip begins where the map ended.
    const int x0 = canvas.image().width + 16;
    canvas.widen(kLegendWidth);
    const float px = 18, row = 28;
    // Rows count upwards, so the list starts near the top and y decreases: in an image 900 rows
    // high the title sits at 870 and the first entry at 842.
    float y = static_cast<float>(canvas.image().height) - 30;
    text.draw(canvas.image(), "Legend", static_cast<float>(x0), y, 22, 245, 245, 235);
    for (const auto& [name, colour] : kLegend) {
        y -= row;
        canvas.box(x0, static_cast<int>(y) - 2, x0 + 14, static_cast<int>(y) + 12, colour);
        text.draw(canvas.image(), name, static_cast<float>(x0 + 24), y, px, 225, 225, 215);
    }
}

} // namespace

bool writeSceneMap(const Scene& scene, const std::string& file, const SceneMapOptions& options,
                   std::string& error) {
    // The bounds start inside out, so minX stays greater than maxX exactly when no walkable box
    // was found, which is the test below.
    float minX = 1e9f, minZ = 1e9f, maxX = -1e9f, maxZ = -1e9f;
    forEachActive(scene, [&](const SceneObject& o) {
        for (const BoxCollider* b : o.getAll<BoxCollider>())
            if (b->navigation == "walkable")
                for (Vec2 c : footprint(*b).corners)
                    minX = std::min(minX, c.x), maxX = std::max(maxX, c.x),
                    minZ = std::min(minZ, c.y), maxZ = std::max(maxZ, c.y);
    });
    if (minX > maxX) {
        error = "the scene has no walkable floor to draw";
        return false;
    }
    // Leaves a margin of one metre on each side. A floor 20 metres wide at 20 pixels per metre
    // gives 22 * 20 + 1 = 441 columns before the legend.
    Canvas canvas(minX - 1, minZ - 1, maxX + 1, maxZ + 1, std::clamp(options.pixelsPerMetre, 4, 64));
    drawGeometry(scene, canvas);
    drawFixtures(scene, canvas);
    ImageText text;
    // The PNG is written only at the very end, so a failure here leaves no file half done.
    if (!text.load(error))
        return false;
    drawRoomNames(scene, canvas, text, 18);
    drawLegend(canvas, text);
    if (!writePng(canvas.image(), file)) {
        error = "cannot write the map " + file;
        return false;
    }
    return true;
}

} // namespace nl
