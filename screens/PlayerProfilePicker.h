#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace engine::ui {
class Image;
}  // namespace engine::ui

// Lets the player pick a profile picture from the gallery and crop it; a "+" badge invites the
// first pick.
class PlayerProfilePicker : public engine::Component {
public:
    // Stored integer 1 once the player has cropped a picture.
    static constexpr const char* PictureProfileUsed = "Kelmor_ProfilePictureUsed";

    bool EnableImagePicker = false;
    engine::Ref<engine::ui::Image> profilePicture;
    engine::Ref<engine::GameObject> plus;

    // Bound to the picture's button.
    void PickProfilePicture();
    // When the cropper finishes: the badge stays only while the anonymous picture is shown.
    void PlusButtonVisibility();

protected:
    void Start() override;
    void OnDestroy() override;
};
