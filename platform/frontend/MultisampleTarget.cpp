/*
 * Keeps one multisampled framebuffer matching the last request, and rebuilds it only when the
 * sample count or size differs. A frame calls begin(), draws, and calls resolve() only if begin()
 * returned true. Framebuffer id 0 means both that there is no target and that the window is drawn
 * to directly.
 */
#include "platform/frontend/MultisampleTarget.h"

#include "platform/core/Log.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <string>

namespace nl {

MultisampleTarget::~MultisampleTarget() { release(); }

// Leaves the requested count and size as they are: begin() compares against them, so a refused
// request is not tried again every frame.
void MultisampleTarget::release() {
    if (framebuffer_)
        glDeleteFramebuffers(1, &framebuffer_);
    if (colour_)
        glDeleteRenderbuffers(1, &colour_);
    if (depth_)
        glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = colour_ = depth_ = 0;
    samples_ = 0;
}

// Leaves framebuffer_ 0 when the driver refuses: the scene is then drawn directly until the
// sample count or the size changes.
void MultisampleTarget::build(int samples, int width, int height) {
    release();
    // Stored before anything can fail, so a refusal is remembered too.
    requested_ = samples;
    width_ = width;
    height_ = height;
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // A request for 8 where the driver's limit is 4 goes on with 4.
    const int n = std::min(samples, static_cast<int>(most));
    if (n < 2) {
        log_.warning("this GL offers no multisampling: the scene is drawn without it");
        return;
    }
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, n, GL_RGBA8, width, height);
    // The driver may grant more than was asked. Asking for 2 and getting 4 gives up here, while
    // asking for 8 under a limit of 4 passes, since 4 is not above 8.
    GLint granted = 0;
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_SAMPLES, &granted);
    if (granted > samples) {
        // A driver that rounds the count up (software GL offers 4 only) would charge this level
        // the fill of the next one: it draws with one sample instead.
        log_.info(std::to_string(samples) + "x multisampling is offered only as " +
                  std::to_string(granted) + "x here: the scene is drawn without it at this level");
        release();
        return;
    }
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, n, GL_DEPTH_COMPONENT24, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // The window's framebuffer is bound again before the result is examined, so no path leaves a
    // deleted target bound.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        log_.warning("a " + std::to_string(n) + "x multisampled framebuffer of " +
                     std::to_string(width) + " x " + std::to_string(height) +
                     " is not complete: the scene is drawn without multisampling");
        release();
        return;
    }
    samples_ = granted;
}

bool MultisampleTarget::begin(int samples, int width, int height) {
    if (samples <= 0) {
        release();
        // Cleared so that the next positive count differs from it and builds the target again,
        // even at an unchanged size.
        requested_ = 0;
    } else if (samples != requested_ || width != width_ || height != height_) {
        build(samples, width, height);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return framebuffer_ != 0;
}

void MultisampleTarget::resolve() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Resolving samples requires source and destination rectangles of equal size, so the target
    // must match the window's drawable size.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    // The samples are not needed after the resolve: the next frame clears them.
    const GLenum attachments[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
    glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, 2, attachments);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace nl
