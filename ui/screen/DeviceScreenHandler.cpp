/*
 * Reads the Android API level when created and, for levels 1 to 23, shortens the main camera's
 * view distance and drops the quality level.
 */
#include "ui/screen/DeviceScreenHandler.h"

#include "platform/device/Application.h"
#include "platform/render/Camera.h"
#include "platform/render/QualitySettings.h"
#include "platform/runtime/World.h"

void DeviceScreenHandler::Awake() {
    engine::World* world = engine::World::Current();
    if (!world) return;
    const int sdkLevel = world->Service<engine::device::Application>().AndroidSdkLevel();
    // 0 means not Android: nothing to lower.
    if (sdkLevel <= 0 || sdkLevel > OldAndroidSdkLevel) return;
    // Without a main camera, only the quality level is lowered.
    if (engine::render::Camera* camera = engine::render::Camera::main()) camera->SetFarClipPlane(OldAndroidFarClip);
    engine::render::QualitySettings::SetQualityLevel(0);
}
