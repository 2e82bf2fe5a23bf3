/*
 * Draws the debug panels with ImGui and adds debug lines to the 3D view, both from the live scene.
 * A shown frame passes through draw(), which opens an ImGui frame, builds the four windows and
 * renders them; addWorldLines() separately fills a DebugLines list that its caller flushes. Object
 * and enemy panels reach component fields through a FieldTable, and fieldEditor() picks a widget
 * by the field's pointer type, calling itself through groupEditor() for lists and structs. Edits
 * write straight into the running objects and set edited_, while a non-empty run status turns the
 * widgets read-only. While visible_ is false, events, panels and world lines are all skipped, but
 * frame times are still recorded.
 */
#include "platform/frontend/DebugOverlay.h"

#include "platform/core/Component.h"
#include "platform/core/FieldTable.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/frontend/DebugLines.h"
#include "platform/frontend/GlProgram.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMeshSystem.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderWorld.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <string>

namespace nl {
namespace {

// The chasing enemies' flags other parts of the game write; shown for every component that has
// a `chasing` field.
constexpr const char* kEnemyFlags[] = {"walking",     "chasing",    "searching",        "goitem",
                                       "HidingCheck", "chaseSpeed", "detectionDistance"};

// Visits the object before its children, depth first. Inactive objects are visited too, so a
// caller that wants only active ones has to test for that in `fn`.
template <class F> void forEachObject(SceneObject& object, F&& fn) {
    fn(object);
    for (SceneObject* child : object.children())
        forEachObject(*child, fn);
}

// Calls `fn(object, component)` for components that are active and enabled on objects active in
// the hierarchy. Children of an inactive object are still walked, and each is tested by itself.
template <class F> void forEachLiveComponent(Scene& scene, F&& fn) {
    for (SceneObject* root : scene.roots())
        forEachObject(*root, [&](SceneObject& o) {
            if (o.activeInHierarchy())
                for (auto& c : o.components())
                    if (c->isActiveAndEnabled())
                        fn(o, *c);
        });
}

// Shows a reference as text only: the target's path, then ":" and the class name when it points at
// a component, or "(unset)" when there is no target object.
void refEditor(const char* name, const RefBase& ref) {
    const SceneObject* target = ref.object();
    std::string text = target ? target->path() : "(unset)";
    if (const Component* c = ref.component())
        text += ":" + c->className();
    ImGui::Text("%s: %s", name, text.c_str());
}

// Edits a list's elements in place, labelled by index; elements can't be added or removed here.
// The plain name is the node's ID and the size is only in its label, so an unfolded list stays
// unfolded when its size changes.
bool groupEditor(const char* name, const ListRef& list, bool editable) {
    const size_t n = list.size(list.list);
    bool changed = false;
    if (ImGui::TreeNode(name, "%s [%zu]", name, n)) {
        // `|=` doesn't short-circuit, so the remaining elements are still drawn in the frame in
        // which one of them changes.
        for (size_t i = 0; i < n; ++i)
            changed |= fieldEditor(std::to_string(i).c_str(), list.at(list.list, i), editable);
        ImGui::TreePop();
    }
    return changed;
}

// Builds a table over the nested struct and edits its fields by name. The table is built only
// while the node is unfolded, which spares closed groups the work each frame.
bool groupEditor(const char* name, const StructRef& group, bool editable) {
    bool changed = false;
    if (ImGui::TreeNode(name)) {
        const FieldTable table(group);
        for (auto& [sub, ref] : table.fields())
            changed |= fieldEditor(sub.c_str(), ref, editable);
        ImGui::TreePop();
    }
    return changed;
}

// The widget of one plain value; true when the user changed it.
template <class T> bool valueEditor(const char* name, T v) {
    // The branch is chosen at compile time from the pointer type, and the widgets write through
    // that pointer. Strings, rotations, layer masks and references are text only, so they fall
    // through to the final `return false`.
    if constexpr (std::is_same_v<T, float*>) {
        return ImGui::DragFloat(name, v, 0.05f);
    } else if constexpr (std::is_same_v<T, int*>) {
        return ImGui::DragInt(name, v);
    } else if constexpr (std::is_same_v<T, bool*>) {
        return ImGui::Checkbox(name, v);
    } else if constexpr (std::is_same_v<T, std::string*>) {
        ImGui::Text("%s: \"%s\"", name, v->c_str());
    } else if constexpr (std::is_same_v<T, Vec3*>) {
        return ImGui::DragFloat3(name, &v->x, 0.05f);
    } else if constexpr (std::is_same_v<T, Quat*>) {
        // The quaternion is converted to Euler degrees for reading only; nothing is written back.
        const Vec3 e = eulerDegreesFromQuat(*v);
        ImGui::Text("%s: (%.1f, %.1f, %.1f) deg", name, e.x, e.y, e.z);
    } else if constexpr (std::is_same_v<T, Color*>) {
        return ImGui::ColorEdit4(name, &v->r);
    } else if constexpr (std::is_same_v<T, LayerMask*>) {
        ImGui::Text("%s: 0x%08x", name, v->bits);
    } else {
        refEditor(name, *v);
    }
    return false;
}

} // namespace

// The name is pushed as an ID so that equal labels in different groups, such as element "0" of two
// lists, stay separate widgets. PushID and PopID must stay paired, which is why the result is kept
// in `changed` instead of being returned from the visit.
bool fieldEditor(const char* name, const FieldRef& field, bool editable) {
    ImGui::PushID(name);
    const bool changed = std::visit(
        [&](auto v) {
            using T = decltype(v);
            if constexpr (std::is_same_v<T, ListRef> || std::is_same_v<T, StructRef>) {
                return groupEditor(name, v, editable); // groups stay open to browse
            } else {
                // Only single values are disabled. Disabling a whole group would also block
                // unfolding its tree node during a recording or replay.
                ImGui::BeginDisabled(!editable);
                const bool edited = valueEditor(name, v);
                ImGui::EndDisabled();
                return edited;
            }
        },
        field.ptr);
    ImGui::PopID();
    return changed;
}

// The ImGui context has to exist before the IO settings and both back ends, which keep their state
// in it.
DebugOverlay::DebugOverlay(SDL_Window* window, void* glContext, Log& log) : log_(log) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr; // no imgui.ini next to the game
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window, glContext);
    ImGui_ImplOpenGL3_Init(GlProgram::header(GlProgram::kNative, false).c_str());
}

// Reverse of the constructor: the back ends go first because they need the ImGui context, and the
// OpenGL one also needs the GL context to be current to delete its objects.
DebugOverlay::~DebugOverlay() {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool DebugOverlay::handle(const SDL_Event& event) {
    // Fingers never reach ImGui: its SDL back end loses track of touches after the first tap.
    const bool finger = event.type == SDL_FINGERDOWN || event.type == SDL_FINGERMOTION ||
                        event.type == SDL_FINGERUP;
    if (!visible_ || finger)
        return false;
    // ImGui sees the event even when the game gets it as well. The capture flags read below are
    // those set by the latest ImGui::NewFrame(), so they describe the panels as last drawn.
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
        return io.WantCaptureMouse;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
        return io.WantCaptureKeyboard;
    default:
        return false;
    }
}

// Stores milliseconds in a ring of 120 frames. After the step, frameIndex_ names the oldest entry,
// the next to be overwritten: after slot 119 it returns to 0.
void DebugOverlay::addFrameTime(float seconds) {
    frameTimes_[frameIndex_] = seconds * 1000.f;
    frameIndex_ = (frameIndex_ + 1) % frameTimes_.size();
}

void DebugOverlay::draw(Scene& scene, int drawnShapes, size_t uiQuads) {
    if (!visible_)
        return;
    // Both back ends must start their frame before ImGui::NewFrame(), which uses the display size,
    // frame time and input that the SDL one supplies.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    framePanel(scene, drawnShapes, uiQuads);
    // Since no ini file is kept, this default position applies on every start; a window the user
    // moves stays there for the rest of the run.
    ImGui::SetNextWindowPos(ImVec2(10, 210), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(420, 480), ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Objects")) {
        for (SceneObject* root : scene.roots())
            objectNode(*root);
    }
    // ImGui::End() is due even when Begin() returned false for a collapsed window, unlike
    // TreePop(), which belongs only to an open node.
    ImGui::End();
    enemyPanel(scene);
    logPanel();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void DebugOverlay::framePanel(Scene& scene, int drawnShapes, size_t uiQuads) {
    ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(340, 190), ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Frame")) {
        float sum = 0, worst = 0;
        for (float t : frameTimes_) {
            sum += t;
            worst = std::max(worst, t);
        }
        // The mean covers the whole ring. With 120 frames of 20 ms it is 20, shown as 50 fps; the
        // test for zero below avoids a division by zero before the first frame is recorded.
        const float mean = sum / static_cast<float>(frameTimes_.size());
        ImGui::Text("frame %.2f ms (worst %.2f), %.0f fps", mean, worst,
                    mean > 0 ? 1000.f / mean : 0.f);
        // Passing frameIndex_ as the offset starts the plot at the oldest frame, so time runs left
        // to right. The scale is fixed at 0 to 50 ms.
        ImGui::PlotLines("##ms", frameTimes_.data(), static_cast<int>(frameTimes_.size()),
                         static_cast<int>(frameIndex_), nullptr, 0.f, 50.f, ImVec2(300, 50));
        const Time& t = scene.time();
        ImGui::Text("scene %s, game time %.1f s, time scale %.2f", scene.name().c_str(), t.time,
                    t.timeScale);
        ImGui::Text("shapes drawn %d, interface quads %zu", drawnShapes, uiQuads);
        if (!runStatus_.empty()) {
            ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(1, 0.45f, 0.3f, 1));
            ImGui::TextWrapped("%s", runStatus_.c_str());
            ImGui::PopStyleColor();
        }
        else
            ImGui::TextDisabled("F2 starts a recording");
    }
    ImGui::End();
}

void DebugOverlay::objectNode(SceneObject& object) {
    // The address serves as the ID because siblings may share a name; the components below do the
    // same for two of one class.
    ImGui::PushID(&object);
    const ImVec4 grey(0.55f, 0.55f, 0.55f, 1);
    // The colour push and pop test the same condition and must agree. The checkbox that can change
    // it comes after the pop, so the two stay balanced.
    if (!object.activeInHierarchy())
        ImGui::PushStyleColor(ImGuiCol_Text, grey);
    const bool open = ImGui::TreeNode(object.name().c_str());
    if (!object.activeInHierarchy())
        ImGui::PopStyleColor();
    if (open) {
        // The box works on a copy of the object's own flag and goes through setActive(), whereas
        // the grey name follows activeInHierarchy().
        bool active = object.activeSelf();
        ImGui::BeginDisabled(!editable());
        if (ImGui::Checkbox("active", &active)) {
            object.setActive(active);
            edited_ = true;
        }
        ImGui::EndDisabled();
        const Vec3 p = object.position();
        ImGui::Text("tag %s, layer %d, at (%.2f, %.2f, %.2f)", object.tag().c_str(), object.layer(),
                    p.x, p.y, p.z);
        for (auto& component : object.components()) {
            ImGui::PushID(component.get());
            if (ImGui::TreeNode(component->className().c_str())) {
                const FieldTable table(*component);
                for (auto& [name, ref] : table.fields())
                    edited_ |= fieldEditor(name.c_str(), ref, editable());
                ImGui::TreePop();
            }
            ImGui::PopID();
        }
        for (SceneObject* child : object.children())
            objectNode(*child);
        ImGui::TreePop();
    }
    ImGui::PopID();
}

void DebugOverlay::enemyPanel(Scene& scene) {
    ImGui::SetNextWindowPos(ImVec2(340, 10), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(300, 170), ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Enemies")) {
        int shown = 0;
        forEachLiveComponent(scene, [&](SceneObject& o, Component& c) {
            const FieldTable table(c);
            // A component counts as an enemy when it has a field named "chasing", whatever its
            // class. Flags from kEnemyFlags that it lacks are skipped.
            if (!table.find("chasing"))
                return;
            ++shown;
            ImGui::PushID(&c);
            ImGui::Text("%s (%s)", o.name().c_str(), c.className().c_str());
            for (const char* flag : kEnemyFlags)
                if (const FieldRef* f = table.find(flag))
                    edited_ |= fieldEditor(flag, *f, editable());
            ImGui::Separator();
            ImGui::PopID();
        });
        if (shown == 0)
            ImGui::TextUnformatted("no chasing enemies in this scene");
    }
    ImGui::End();
}

void DebugOverlay::logPanel() {
    ImGui::SetNextWindowPos(ImVec2(650, 10), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(360, 170), ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Log")) {
        // The lines come first because SetScrollHereY(1) below aligns the view's bottom with the
        // last item drawn.
        for (const std::string& line : log_.recent())
            ImGui::TextUnformatted(line.c_str());
        // Follow the newest line unless the reader scrolled up.
        if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY())
            ImGui::SetScrollHereY(1.f);
    }
    ImGui::End();
}

namespace {

// Walkable points on a 0.5 m grid over the drawn world, one sample per 2.5 m of height.
std::vector<Vec3> sampleNavMesh(Scene& scene, const NavMeshSystem& nav) {
    std::vector<Vec3> points;
    const RenderWorld* world = scene.system<RenderWorld>();
    if (!world || world->renderers().empty() || !nav.hasMesh())
        return points;
    // Starting from a real renderer's box rather than a zero one keeps the origin out of the
    // bounds. This relies on the check for an empty list above.
    Bounds all = world->renderers().front()->worldBounds();
    for (const MeshRenderer* r : world->renderers()) {
        const Bounds b = r->worldBounds();
        all.min = glm::min(all.min, b.min);
        all.max = glm::max(all.max, b.max);
    }
    constexpr float kStep = 0.5f;
    constexpr size_t kMaxSamples = 40000;
    size_t samples = 0;
    // The budget counts tried positions, not hits, and height is the outer loop, so the lowest
    // layers are done first. A 50 by 50 m floor takes 101 * 101 = 10201 samples a layer, so the
    // 40000 run out during the fourth. A hit is kept only if it lies under 0.25 m away
    // horizontally, so two neighbours in a layer can't both keep the same point.
    for (float y = all.min.y + 0.5f; y <= all.max.y && samples < kMaxSamples; y += 2.5f)
        for (float x = all.min.x; x <= all.max.x && samples < kMaxSamples; x += kStep)
            for (float z = all.min.z; z <= all.max.z && samples < kMaxSamples;
                 z += kStep, ++samples)
                if (auto p = nav.samplePosition(Vec3(x, y, z), 1.3f);
                    p && glm::length(Vec2(p->x - x, p->z - z)) < kStep * 0.5f)
                    points.push_back(*p);
    return points;
}

} // namespace

void DebugOverlay::addNavMesh(Scene& scene, DebugLines& lines) {
    const NavMeshSystem* nav = scene.system<NavMeshSystem>();
    if (!nav)
        return;
    // Sampling is costly, so the points are reused until the scene changes or on the 120th call
    // after the last sampling, about 2 s at 60 frames a second. Calls stop while the overlay is
    // hidden, and so does the count.
    if (navScene_ != &scene || ++navAge_ >= 120) {
        navPoints_ = sampleNavMesh(scene, *nav);
        navScene_ = &scene;
        navAge_ = 0;
    }
    const Color cyan{0.2f, 0.8f, 0.9f, 0.6f};
    for (const Vec3& p : navPoints_) {
        // Each point becomes a flat cross 0.2 m wide, raised 3 cm so that the floor doesn't hide
        // it in the depth test.
        lines.line(p + Vec3(-0.1f, 0.03f, 0), p + Vec3(0.1f, 0.03f, 0), cyan);
        lines.line(p + Vec3(0, 0.03f, -0.1f), p + Vec3(0, 0.03f, 0.1f), cyan);
    }
}

void DebugOverlay::addWorldLines(Scene& scene, DebugLines& lines) {
    if (!visible_)
        return;
    addNavMesh(scene, lines);
    const NavMeshSystem* nav = scene.system<NavMeshSystem>();
    const SceneObject* player = scene.find("Player");
    forEachLiveComponent(scene, [&](SceneObject& o, Component& c) {
        if (auto* agent = dynamic_cast<NavAgent*>(&c); agent && nav && agent->hasPath()) {
            // The path is searched anew from the object's present position on each call, not read
            // from the agent. Starting at 1 pairs each point with the one before, so an empty or
            // one-point path draws nothing.
            const std::vector<Vec3> path = nav->findPath(o.position(), agent->destination());
            for (size_t i = 1; i < path.size(); ++i)
                lines.line(path[i - 1] + Vec3(0, 0.05f, 0), path[i] + Vec3(0, 0.05f, 0),
                           {0.2f, 0.9f, 0.4f, 1});
        }
        const FieldTable table(c);
        if (const FieldRef* chasing = table.find("chasing"); chasing && player) {
            // A "chasing" field that isn't a bool leaves `on` null and gives the yellow line, as
            // false does; only a true bool gives red.
            const bool* on =
                std::get_if<bool*>(&chasing->ptr) ? *std::get_if<bool*>(&chasing->ptr) : nullptr;
            const Color colour = on && *on ? Color{1, 0.2f, 0.2f, 1} : Color{1, 0.85f, 0.2f, 0.8f};
            lines.line(o.position() + Vec3(0, 1.5f, 0), player->position() + Vec3(0, 1.5f, 0),
                       colour);
        }
    });
    // This walks objects rather than components, so a "SeeRay" object gets exactly one line, 3 m
    // along its forward direction, however many components it has.
    for (SceneObject* root : scene.roots())
        forEachObject(*root, [&](SceneObject& o) {
            if (o.activeInHierarchy() && o.name() == "SeeRay")
                lines.line(o.position(), o.position() + o.forward() * 3.f, {0.3f, 0.7f, 1, 1});
        });
}

} // namespace nl
