#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/ILayoutElement.h"

#include <memory>
#include <string_view>

namespace engine::render {
class Sprite;
}

namespace engine::ui {

// A sprite on the UI. Simple, sliced and tiled images fill their rect; filled images show
// `fillAmount` (0..1) of it along the fill method from the fill origin. Its preferred size for
// layouts is the sprite's pixel size scaled by 100 / the sprite's pixels per unit.
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    Image() = default;
    Image(const Image&) = default;

    const std::shared_ptr<render::Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<render::Sprite> sprite);
    // The sprite's name, empty without one.
    std::string_view spriteName() const;

    Type type() const { return type_; }
    void SetType(Type type);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method);
    // Horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: the start corner or edge.
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value);
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float value);

    // Sprite pixels per canvas unit: the sprite's pixels per unit / the canvas's reference (100).
    float pixelsPerUnit() const;
    // Sizes the rect to the sprite: pixel size x 100 / its pixels per unit (nothing without one).
    void SetNativeSize();

    float minWidth() const override { return 0.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredWidth() const override;
    float preferredHeight() const override;
    float flexibleWidth() const override { return -1.0f; }
    float flexibleHeight() const override { return -1.0f; }

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;

private:
    std::shared_ptr<render::Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    float pixelsPerUnitMultiplier_ = 1.0f;
};

}  // namespace engine::ui
