/*
 * Keeps a label's text, colour and size as plain settings. KindBounds is not overridden, so the
 * kind's own box is a point at the origin, whatever the text.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/render/Renderer.h"
#include "platform/runtime/Color.h"

namespace engine::render {

// A text label in the world.
class TextMesh final : public Renderer {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string_view text) { text_ = std::string(text); }
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    float alpha() const { return color_.a; }
    // Alpha lives inside the colour, so a later SetColor replaces it.
    void SetAlpha(float alpha) { color_.a = alpha; }
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }

private:
    std::string text_;
    Color color_ = Color::white();
    float fontSize_ = 36.0f;
};

}  // namespace engine::render
