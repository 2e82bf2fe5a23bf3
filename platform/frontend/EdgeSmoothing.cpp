/*
 * Keeps a colour texture and a depth buffer behind one framebuffer, and redraws that picture into
 * the window through a fragment shader. A frame calls begin(), draws the scene, then calls
 * finish(), but only if begin() returned true. The stored size decides when the buffers are
 * rebuilt, and a framebuffer_ of 0 means there is no picture to draw into.
 */
#include "platform/frontend/EdgeSmoothing.h"

#include "platform/core/Log.h"
#include "platform/frontend/SceneShaders.h"

#include <SDL_opengl.h>

#include <string>

namespace nl {

EdgeSmoothing::EdgeSmoothing(Log& log) : log_(log) {
    // When the program does not build, ok_ stays false and begin() refuses from then on, so the
    // scene is drawn straight to the window.
    ok_ = program_.build("edge smoothing", shaders::kSkyVertex, shaders::kEdgeSmoothingFragment,
                         log);
    // Stays without attributes, but a core profile context needs a vertex array bound for any draw
    // call.
    glGenVertexArrays(1, &vao_);
}

EdgeSmoothing::~EdgeSmoothing() {
    release();
    glDeleteVertexArrays(1, &vao_);
}

void EdgeSmoothing::release() {
    if (framebuffer_)
        glDeleteFramebuffers(1, &framebuffer_);
    if (colour_)
        glDeleteTextures(1, &colour_);
    if (depth_)
        glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = colour_ = depth_ = 0;
    // A size of 0 x 0 differs from any real frame size, so the next begin() with smoothing on
    // builds the buffers again.
    width_ = height_ = 0;
}

// Leaves framebuffer_ 0 when the driver refuses: the scene is then drawn unsmoothed.
void EdgeSmoothing::build(int width, int height) {
    release();
    width_ = width;
    height_ = height;
    glGenTextures(1, &colour_);
    glBindTexture(GL_TEXTURE_2D, colour_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        log_.warning("an off-screen picture of " + std::to_string(width) + " x " +
                     std::to_string(height) + " is not complete: edges are not smoothed");
        // This also resets the size, so the size has to be stored again after it.
        release();
        width_ = width; // not tried again until the size changes
        height_ = height;
    }
}

bool EdgeSmoothing::begin(bool on, int width, int height) {
    if (!on || !ok_) {
        // Turning smoothing off frees the buffers at once rather than keeping them for later.
        release();
        return false;
    }
    if (width != width_ || height != height_)
        build(width, height);
    if (!framebuffer_)
        return false;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return true;
}

void EdgeSmoothing::finish() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The pass must overwrite the window's pixels whatever depth they hold. Both states are left
    // off for the drawing that follows.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glUseProgram(program_.id());
    // The step from one pixel to the next in texture coordinates: at a width of 1280 it is 1/1280,
    // about 0.00078.
    glUniform2f(program_.uniform("uTexel"), 1.f / static_cast<float>(width_),
                1.f / static_cast<float>(height_));
    glUniform1i(program_.uniform("uPicture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, colour_);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindTexture(GL_TEXTURE_2D, 0);
}

} // namespace nl
