/*
 * A plain record with read-only accessors. The accessors return references into the record itself,
 * so they stay valid only while it lives, and a caller that must outlast it copies the shared
 * pointer.
 */
#pragma once

#include <memory>
#include <string>

namespace engine::render {
// Forward declarations are enough here, since a shared_ptr member can be declared for an
// incomplete type.
class Material;
class Sprite;
}  // namespace engine::render

// One world of the cups and events: its sky, its tube material and its two scenery scenes.
struct WorldSettings {
    std::string _id;
    // The four pointers start out null.
    std::shared_ptr<engine::render::Sprite> _image;
    std::shared_ptr<engine::render::Sprite> _rouletteImage;
    std::shared_ptr<engine::render::Material> _skybox;
    std::shared_ptr<engine::render::Material> _tubeMaterial;
    std::string _startScene;
    std::string _finishScene;

    const std::string& Id() const { return _id; }
    const std::shared_ptr<engine::render::Sprite>& Image() const { return _image; }
    const std::shared_ptr<engine::render::Sprite>& RouletteImage() const { return _rouletteImage; }
    const std::shared_ptr<engine::render::Material>& Skybox() const { return _skybox; }
    const std::shared_ptr<engine::render::Material>& TubeMaterial() const { return _tubeMaterial; }
    const std::string& StartScene() const { return _startScene; }
    const std::string& FinishScene() const { return _finishScene; }
};
