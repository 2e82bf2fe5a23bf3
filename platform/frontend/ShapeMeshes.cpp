/*
 * Builds seven small indexed meshes in memory, uploads each to its own vertex array and draws them
 * by their position in parallel tables. The generators append to a MeshData; the constructor runs
 * them once, copies the results to GL and keeps the index counts that later draws need.
 * forEachPart turns a renderer's shape and size into unit meshes with model matrices and leaves
 * the drawing to its callback.
 */
#include "platform/frontend/ShapeMeshes.h"

#include "platform/core/MathTypes.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"

#include <SDL_opengl.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace nl {
namespace {

struct MeshData {
    std::vector<float> vertices; // x y z nx ny nz
    std::vector<uint16_t> indices;

    // Element by element: g++ 12 reports false overflows for initializer-list inserts at -O2.
    uint16_t add(Vec3 p, Vec3 n) {
        for (float v : {p.x, p.y, p.z, n.x, n.y, n.z})
            vertices.push_back(v);
        // Six floats make a vertex, so the first call returns 6 / 6 - 1 = 0. The 16-bit index caps
        // a mesh at 65536 vertices; sphere(12, 20), the largest here, has 13 * 21 = 273.
        return static_cast<uint16_t>(vertices.size() / 6 - 1);
    }
    void triangle(uint16_t a, uint16_t b, uint16_t c) {
        indices.push_back(a);
        indices.push_back(b);
        indices.push_back(c);
    }
    void quad(uint16_t a, uint16_t b, uint16_t c, uint16_t d) {
        // Both triangles keep the corner order, so corners given counter-clockwise yield two
        // counter-clockwise triangles.
        triangle(a, b, c);
        triangle(a, c, d);
    }
};

constexpr float kPi = 3.14159265f;

MeshData box() {
    MeshData m;
    const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (Vec3 n : normals) {
        const Vec3 u = std::abs(n.y) > 0.5f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
        // Makes u x v equal n, so walking -u-v, +u-v, +u+v, -u+v is counter-clockwise from outside
        // on every side. For n = +y, u is +x and v is -z. Corners are not shared between sides
        // because each side needs its own normal.
        const Vec3 v = glm::cross(n, u);
        const Vec3 c = n * 0.5f;
        const uint16_t a = m.add(c - u * 0.5f - v * 0.5f, n);
        const uint16_t b = m.add(c + u * 0.5f - v * 0.5f, n);
        const uint16_t d = m.add(c + u * 0.5f + v * 0.5f, n);
        const uint16_t e = m.add(c - u * 0.5f + v * 0.5f, n);
        m.quad(a, b, d, e);
    }
    return m;
}

MeshData sphere(int rings, int segments) {
    MeshData m;
    for (int r = 0; r <= rings; ++r) {
        const float phi = kPi * static_cast<float>(r) / static_cast<float>(rings);
        // Runs one past the last segment: the extra column lies where the first does, so the quads
        // below can use i + 1 without wrapping round.
        for (int s = 0; s <= segments; ++s) {
            const float theta = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
            const Vec3 n(std::sin(phi) * std::cos(theta), std::cos(phi),
                         std::sin(phi) * std::sin(theta));
            m.add(n * 0.5f, n);
        }
    }
    const int row = segments + 1;
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            const auto i = static_cast<uint16_t>(r * row + s);
            // Next column before next ring gives the outward winding. In the first and last bands
            // one triangle of each quad shrinks to nothing, because a whole ring sits at the pole.
            m.quad(i, static_cast<uint16_t>(i + 1), static_cast<uint16_t>(i + row + 1),
                   static_cast<uint16_t>(i + row));
        }
    return m;
}

MeshData cylinder(int segments) {
    MeshData m;
    const uint16_t top = m.add({0, 0.5f, 0}, {0, 1, 0});
    const uint16_t bottom = m.add({0, -0.5f, 0}, {0, -1, 0});
    for (int s = 0; s < segments; ++s) {
        auto ring = [&](int k) {
            // The modulo brings the last edge back to angle 0 exactly: with 20 segments, ring(20)
            // equals ring(0), so rounding leaves no crack at the seam.
            const float t =
                2 * kPi * static_cast<float>(k % segments) / static_cast<float>(segments);
            return Vec3(std::cos(t), 0, std::sin(t));
        };
        const Vec3 a = ring(s), b = ring(s + 1);
        const uint16_t i0 = m.add(a * 0.5f + Vec3(0, -0.5f, 0), a);
        const uint16_t i1 = m.add(b * 0.5f + Vec3(0, -0.5f, 0), b);
        const uint16_t i2 = m.add(b * 0.5f + Vec3(0, 0.5f, 0), b);
        const uint16_t i3 = m.add(a * 0.5f + Vec3(0, 0.5f, 0), a);
        m.quad(i0, i3, i2, i1);
        // The rim is added again with vertical normals, since sharing the side's vertices would
        // smooth the lighting over the edge. Each segment thus adds eight vertices.
        const uint16_t t0 = m.add(a * 0.5f + Vec3(0, 0.5f, 0), {0, 1, 0});
        const uint16_t t1 = m.add(b * 0.5f + Vec3(0, 0.5f, 0), {0, 1, 0});
        const uint16_t b0 = m.add(a * 0.5f + Vec3(0, -0.5f, 0), {0, -1, 0});
        const uint16_t b1 = m.add(b * 0.5f + Vec3(0, -0.5f, 0), {0, -1, 0});
        m.triangle(top, t1, t0);
        m.triangle(bottom, b0, b1);
    }
    return m;
}

MeshData plane() {
    MeshData m;
    const Vec3 up(0, 1, 0);
    // C++ leaves the order of these add() calls open, but each returns its own vertex's index, so
    // the winding holds either way. It is clockwise seen from +y, the reverse of face(), so
    // culling back faces would hide the plane from above.
    m.quad(m.add({-0.5f, 0, -0.5f}, up), m.add({0.5f, 0, -0.5f}, up), m.add({0.5f, 0, 0.5f}, up),
           m.add({-0.5f, 0, 0.5f}, up));
    return m;
}

// Wound as box() winds its top face, so a tile of a box's face culls as the box does.
MeshData face() {
    MeshData m;
    const Vec3 up(0, 1, 0);
    m.quad(m.add({-0.5f, 0, 0.5f}, up), m.add({0.5f, 0, 0.5f}, up), m.add({0.5f, 0, -0.5f}, up),
           m.add({-0.5f, 0, -0.5f}, up));
    return m;
}

} // namespace

ShapeMeshes::ShapeMeshes() {
    // The order must follow Kind, then kCoarseSphere and kCoarseCylinder, because draws index the
    // tables by those values.
    const MeshData data[kMeshCount] = {box(),  sphere(12, 20), cylinder(20),   plane(),
                                       face(), sphere(6, 10),  cylinder(10)};
    glGenVertexArrays(kMeshCount, vaos_.data());
    glGenBuffers(kMeshCount * 2, buffers_.data());
    for (int k = 0; k < kMeshCount; ++k) {
        glBindVertexArray(vaos_[k]);
        glBindBuffer(GL_ARRAY_BUFFER, buffers_[k * 2]);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(data[k].vertices.size() * sizeof(float)),
                     data[k].vertices.data(), GL_STATIC_DRAW);
        // The bound vertex array records this binding, so it must come after glBindVertexArray;
        // drawMesh then needs to bind nothing else.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[k * 2 + 1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(data[k].indices.size() * sizeof(uint16_t)),
                     data[k].indices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                              reinterpret_cast<void*>(3 * sizeof(float)));
        counts_[k] = static_cast<int>(data[k].indices.size());
    }
    // Unbinding keeps a later index buffer binding from replacing the last mesh's.
    glBindVertexArray(0);
}

// The GL context must still be current here, so this object has to go before the context does.
ShapeMeshes::~ShapeMeshes() {
    glDeleteVertexArrays(kMeshCount, vaos_.data());
    glDeleteBuffers(kMeshCount * 2, buffers_.data());
}

void ShapeMeshes::drawCoarse(Kind kind) const {
    // Kinds without a coarse version use their normal mesh. A coarse sphere has 6 * 10 * 2 = 120
    // triangles instead of 480.
    drawMesh(kind == Sphere ? kCoarseSphere : kind == Cylinder ? kCoarseCylinder : kind);
}

void ShapeMeshes::drawMesh(int mesh) const {
    ++drawCalls_;
    glBindVertexArray(vaos_[mesh]);
    glDrawElements(GL_TRIANGLES, counts_[mesh], GL_UNSIGNED_SHORT, nullptr);
}

} // namespace nl

namespace nl {

void forEachPart(const MeshRenderer& r,
                 const std::function<void(ShapeMeshes::Kind, const Mat4&)>& fn) {
    // The centre is applied before the size scales the mesh, so it is measured in the object's
    // local units and not multiplied by size.
    const Mat4 base = glm::translate(r.object().localToWorld(), r.center);
    const Vec3 s = r.size;
    if (r.shape == "sphere") {
        fn(ShapeMeshes::Sphere, glm::scale(base, s));
    } else if (r.shape == "cylinder") {
        fn(ShapeMeshes::Cylinder, glm::scale(base, s));
    } else if (r.shape == "plane") {
        // The mesh is flat, so s.y cannot change it; using 1 keeps a zero height from making the
        // matrix singular.
        fn(ShapeMeshes::Plane, glm::scale(base, Vec3(s.x, 1, s.z)));
    } else if (r.shape == "capsule") {
        // The caps take their height from the thinner of x and z. For size (1, 3, 1), radius is
        // 0.5 and straight is 2, so the spheres sit at y = -1 and 1 and the total height is 3.
        // When s.y is below 2 * radius, straight is 0 and both spheres coincide, taller than s.y.
        const float radius = 0.5f * std::min(std::abs(s.x), std::abs(s.z));
        const float straight = std::max(std::abs(s.y) - 2 * radius, 0.f);
        fn(ShapeMeshes::Cylinder, glm::scale(base, Vec3(s.x, straight, s.z)));
        for (float end : {-0.5f, 0.5f})
            fn(ShapeMeshes::Sphere, glm::scale(glm::translate(base, Vec3(0, end * straight, 0)),
                                               Vec3(s.x, 2 * radius, s.z)));
    } else {
        // Any unrecognised shape name, including an empty one, is drawn as a box.
        fn(ShapeMeshes::Box, glm::scale(base, s));
    }
}

} // namespace nl
