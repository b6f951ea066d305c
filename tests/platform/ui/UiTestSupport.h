#pragma once

#include "platform/runtime/testing/WorldTest.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <string_view>

namespace uitest {

using namespace engine;
using namespace engine::ui;

// A world with a 1080 x 1920 screen and an overlay canvas at scale 1, so canvas units are pixels
// and the canvas centre is (540, 960).
class UiTest : public engine::testing::WorldTest {
protected:
    UiTest() {
        canvasObject = &CreateObject("Canvas");
        canvasRect = &canvasObject->AddComponent<RectTransform>();
        canvas = &canvasObject->AddComponent<Canvas>();
    }

    // A child rect with the given anchored position and size (anchors and pivot at the centre).
    RectTransform& Rect(std::string_view name, Transform& parent, Vector2 position, Vector2 size) {
        GameObject& go = CreateObject(name, &parent);
        RectTransform& rt = go.AddComponent<RectTransform>();
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(position);
        return rt;
    }
    RectTransform& Rect(std::string_view name, Vector2 position, Vector2 size) {
        return Rect(name, canvasObject->transform(), position, size);
    }
    Image& Panel(std::string_view name, Transform& parent, Vector2 position, Vector2 size) {
        return Rect(name, parent, position, size).gameObject().AddComponent<Image>();
    }
    Image& Panel(std::string_view name, Vector2 position, Vector2 size) {
        return Panel(name, canvasObject->transform(), position, size);
    }
    // Screen point of a canvas-local point (the canvas is centred on the screen).
    static Vector2 Screen(Vector2 canvasPoint) { return canvasPoint + Vector2(540.0f, 960.0f); }

    EventSystem& events() { return world().Service<EventSystem>(); }
    UiSystem& ui() { return world().Service<UiSystem>(); }

    GameObject* canvasObject = nullptr;
    RectTransform* canvasRect = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace uitest
