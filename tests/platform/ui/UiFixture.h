#pragma once
// A headless engine with input and user interface, and small builders for canvases and rects.
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InstallUi.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace nl::test {

class UiFixture : public ::testing::Test {
  protected:
    UiFixture() : input(installInput(t.engine)) {
        installUi(t.engine, input);
        input.setScreenSize({1920, 1080}); // the reference size: one canvas unit per pixel
    }

    Scene& scene() {
        if (!scene_)
            scene_ = &t.scene();
        return *scene_;
    }
    UiSystem& ui() { return *scene().system<UiSystem>(); }

    SceneObject& canvas(const std::string& name, int sortingOrder = 0) {
        SceneObject& o = scene().createObject(name);
        o.add<Canvas>().sortingOrder = sortingOrder;
        return o;
    }
    /// A centred rect of `size` at `offset` from the parent's centre, optionally with an image.
    UiRect& rect(SceneObject& parent, const std::string& name, Vec2 size, Vec2 offset = Vec2(0),
                 bool image = true) {
        SceneObject& o = scene().createObject(name, &parent);
        UiRect& r = o.add<UiRect>();
        r.sizeDelta = size;
        r.anchoredPosition = offset;
        if (image)
            o.add<UiImage>();
        return r;
    }
    static Vec2 centreOf(const UiRect& r) {
        const UiBox b = r.screenBox();
        return b.min + b.size * 0.5f;
    }
    /// A press and release at `p`, delivered by the next frame.
    void click(Vec2 p, int pointerId = 0) {
        input.pointerDown(pointerId, p);
        input.pointerUp(pointerId, p);
        t.frames(1);
    }

    TestEngine t;
    Input& input;

  private:
    Scene* scene_ = nullptr;
};

} // namespace nl::test
