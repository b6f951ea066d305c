#pragma once

#include "platform/runtime/Color.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Image.h"

// Small steps shared by the chest strip's widgets and the chest popup.
namespace ChestLook {

// Colours an image with one of a chest kind's colours; nothing without the image.
inline void Paint(const engine::Ref<engine::ui::Image>& image, const engine::Vector4& colour) {
    if (engine::ui::Image* live = image.get()) live->SetColor(engine::Color(colour.x, colour.y, colour.z, colour.w));
}

// Every child of `parent` goes at the end of the frame; nothing without a parent.
inline void DestroyChildren(engine::Transform* parent) {
    if (!parent) return;
    for (int i = parent->childCount() - 1; i >= 0; --i) engine::Object::Destroy(parent->GetChild(i)->gameObject());
}

}  // namespace ChestLook
