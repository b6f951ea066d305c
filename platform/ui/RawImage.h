#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/Rect.h"

#include <memory>

namespace engine::render {
class Texture;
}

namespace engine::ui {

// A texture on the UI (a render target showing a 3D scene, a downloaded picture), drawn through
// a uv rect.
class RawImage : public Graphic {
public:
    RawImage() = default;
    RawImage(const RawImage&) = default;

    const std::shared_ptr<render::Texture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<render::Texture> texture);
    const Rect& uvRect() const { return uvRect_; }
    void SetUVRect(const Rect& rect);
    // Sizes the rect to the texture's pixels times the uv rect's size.
    void SetNativeSize();

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;

private:
    std::shared_ptr<render::Texture> texture_;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine::ui
