/*
 * Holds the numbers behind the shop preview, read from JSON, with defaults that the preview
 * manager also uses when no configuration is linked. The manager takes the camera, light and
 * shadow values from here, and the drag component takes the three rotation values. Colours are
 * stored as four-number vectors and become engine colours in their getters.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "cards/CardType.h"
#include "core/audio/SFXAudioType.h"
#include "core/records/VectorJson.h"
#include "platform/json/Json.h"
#include "platform/runtime/Color.h"
#include "platform/runtime/Math.h"
#include "platform/tween/Ease.h"

// The preview camera's pose and the model's scale for one item kind.
struct SkinShopCameraSettings {
    ::CardType CardType = ::CardType::Character;
    // Local to the camera's parent, since the manager moves the camera with local tweens.
    engine::Vector3 CameraPosition{0.0f};
    engine::Vector3 CameraRotation{0.0f};
    // Replaces the model's own local scale; it does not multiply it.
    engine::Vector3 ItemScale{1.0f};

    // A field is part of the JSON record only when it is listed here too.
    SD_JSON_RECORD(SkinShopCameraSettings, CardType, CameraPosition, CameraRotation, ItemScale)
};

// Designer tuning of the shop items' 3D preview. Colours are {"x": r, "y": g, "z": b, "w": a}.
struct ShopItemsPreviewConfiguration {
    // Seconds for the camera's move and its turn, which run together.
    float moveDuration = 0.5f;
    // Shared by the camera and the directional light.
    engine::tween::Ease easeMode = engine::tween::Ease::OutQuad;
    float lightTransitionDuration = 0.25f;
    // Played when the focus moves to another kind, not when the same kind is focused again.
    SFXAudioType cameraMovementSFX = SFXAudioType::movementSwoosh;
    SkinShopCameraSettings defaultSkinShopCameraSettings;
    std::vector<SkinShopCameraSettings> skinShopCameraSettings;
    engine::Vector3 characterSpawnMainMenuPosition{0.0f};
    engine::Vector3 floatieSpawnMainMenuPosition{0.0f};
    engine::Vector3 gliderSpawnMainMenuPosition{0.0f};
    // Multiplied by the mouse movement and the frame time: a move of 10 in a 0.02 s frame turns 10
    // x 10 x 0.02 = 2 degrees.
    float rotationSpeed = 10.0f;
    // Degrees of spin per unit of the last mouse move before the release.
    float forceMultiplier = 1.0f;
    // Seconds; 0 makes a reset jump instead of easing.
    float rotationResetDuration = 1.0f;
    engine::Vector4 mainMenuShadowColor{0.0f, 0.0f, 0.0f, 0.5f};
    engine::Vector4 neutralMainMenuShadowColor{0.0f, 0.0f, 0.0f, 0.3f};
    engine::Vector4 shopPreviewShadowColor{0.0f, 0.0f, 0.0f, 0.6f};
    // Euler angles: the light turns to the shop's when the shop view opens and back to these when
    // it closes.
    engine::Vector3 directionalLightGamePlayRotation{50.0f, -30.0f, 0.0f};
    engine::Vector3 directionalLightShopRotation{30.0f, 160.0f, 0.0f};

    float MoveDuration() const { return moveDuration; }
    engine::tween::Ease EaseMode() const { return easeMode; }
    float LightTransitionDuration() const { return lightTransitionDuration; }
    SFXAudioType CameraMovementSFX() const { return cameraMovementSFX; }
    float RotationSpeed() const { return rotationSpeed; }
    float ForceMultiplier() const { return forceMultiplier; }
    float RotationResetDuration() const { return rotationResetDuration; }
    engine::Color MainMenuShadowColor() const { return ToColor(mainMenuShadowColor); }
    engine::Color NeutralMainMenuShadowColor() const { return ToColor(neutralMainMenuShadowColor); }
    engine::Color ShopPreviewShadowColor() const { return ToColor(shopPreviewShadowColor); }
    const engine::Vector3& DirectionalLightGamePlayRotation() const { return directionalLightGamePlayRotation; }
    const engine::Vector3& DirectionalLightShopRotation() const { return directionalLightShopRotation; }

    // The first entry of the kind, else the default entry.
    const SkinShopCameraSettings& GetSkinShopCameraSettings(CardType cardType) const;

    static constexpr std::string_view DataFile = "collection/ShopItemsPreview.json";
    static std::shared_ptr<const ShopItemsPreviewConfiguration> Load();

    SD_JSON_RECORD(ShopItemsPreviewConfiguration, moveDuration, easeMode, lightTransitionDuration, cameraMovementSFX,
                   defaultSkinShopCameraSettings, skinShopCameraSettings, characterSpawnMainMenuPosition,
                   floatieSpawnMainMenuPosition, gliderSpawnMainMenuPosition, rotationSpeed, forceMultiplier,
                   rotationResetDuration, mainMenuShadowColor, neutralMainMenuShadowColor, shopPreviewShadowColor,
                   directionalLightGamePlayRotation, directionalLightShopRotation)

private:
    // The fourth value is the opacity: 0.5 in the default menu shadow gives a half see-through
    // black.
    static engine::Color ToColor(const engine::Vector4& v) { return engine::Color(v.x, v.y, v.z, v.w); }
};
