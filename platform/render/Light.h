/*
 * Holds a light's settings as plain values that setters store unchecked; a new light is
 * directional and white, with intensity 1.
 */
#pragma once

#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"

namespace engine::render {

// Each value is written out, so reordering the names doesn't change the number behind any of them.
enum class LightType { Spot = 0, Directional = 1, Point = 2, Area = 3 };

// A light; its pose comes from the transform.
class Light final : public Component {
public:
    LightType type() const { return type_; }
    void SetType(LightType type) { type_ = type; }
    const Color& color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    float intensity() const { return intensity_; }
    void SetIntensity(float i) { intensity_ = i; }
    float range() const { return range_; }
    void SetRange(float r) { range_ = r; }
    float spotAngle() const { return spotAngle_; }
    void SetSpotAngle(float a) { spotAngle_ = a; }

private:
    LightType type_ = LightType::Directional;
    Color color_ = Color::white();
    float intensity_ = 1.0f;
    float range_ = 10.0f;
    // The angle and range are kept whatever the type is, so switching type and back loses no
    // setting.
    float spotAngle_ = 30.0f;
};

}  // namespace engine::render
