/*
 * Captures an icon of each humanoid model found on waking. Pressing S starts Grabbing, which shows
 * the models one at a time and raises a flag; the camera's post-render callback sees the flag,
 * reads the pixels and writes the PNG. The routine and the callback share only that flag and the
 * current model's name, so the name has to be set before the flag.
 */
#include "debug/Screenshotter.h"

#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Transform.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/Canvas.h"
#include "racers/HumanoidController.h"

// Turns a model name into a path below the capture folder: "Robot" becomes "Robot_icon.png" there.
// An empty name, a separator or ".." gives nullopt, so a name cannot lead out of that folder.
std::optional<std::string> Screenshotter::IconFile(std::string_view modelName) {
    if (modelName.empty() || modelName.find('/') != std::string_view::npos ||
        modelName.find('\\') != std::string_view::npos || modelName.find("..") != std::string_view::npos)
        return std::nullopt;
    std::string file = std::string(modelName) + "_icon.png";
    // The finished name, suffix included, must also pass the data folder's own rule.
    if (!engine::storage::DataFolder::IsSingleName(file)) return std::nullopt;
    return std::string(CaptureFolder) + "/" + file;
}

void Screenshotter::Awake() {
    _camera = GetComponent<engine::render::Camera>();
    engine::render::QualitySettings::SetAntiAliasing(8);
    // The list is filled once, so models created later are not captured.
    for (Controller::HumanoidController* model : engine::Object::FindObjectsOfType<Controller::HumanoidController>(true))
        targets.emplace_back(&model->gameObject());
    if (engine::render::Camera* camera = _camera.get())
        _postRender.value = camera->onPostRender().Subscribe([this](engine::render::Camera&) { OnPostRender(); });
}

// With their animators disabled, the models are no longer posed by animation between captures.
void Screenshotter::Start() {
    for (engine::anim::Animator* animator : engine::Object::FindObjectsOfType<engine::anim::Animator>(true))
        animator->SetEnabled(false);
}

void Screenshotter::OnDestroy() { _postRender.value.Reset(); }

void Screenshotter::Update() {
    // The guides frame the capture while editing; a running game never shows them.
    if (engine::ui::Canvas* guides = canvas.get()) guides->SetEnabled(false);
    // The halving is done in integers, so an odd width of 513 places the side guides at 256.
    const float halfWidth = static_cast<float>(width / 2);
    const float halfHeight = static_cast<float>(height / 2);
    if (auto* t = left.get()) t->SetLocalPosition({-halfWidth, 0.0f, 0.0f});
    if (auto* t = right.get()) t->SetLocalPosition({halfWidth, 0.0f, 0.0f});
    if (auto* t = up.get()) t->SetLocalPosition({0.0f, halfHeight, 0.0f});
    if (auto* t = down.get()) t->SetLocalPosition({0.0f, -halfHeight, 0.0f});
    if (engine::input::Input::GetKeyDown(engine::input::KeyCode::S)) {
        engine::Log::Info("<color=cyan>[Screenshotter:Update] GRAB INPUT</color>");
        StartRoutine(Grabbing());
    }
}

engine::Routine Screenshotter::Grabbing() {
    for (auto& target : targets)
        if (auto* object = target.get()) object->SetActive(false);
    // Lets frames finish with all the targets hidden before the first one is shown.
    co_await engine::WaitForEndOfFrame{};
    co_await engine::WaitForEndOfFrame{};
    for (auto& target : targets) {
        // Looked up again on each pass, since a model may be destroyed while the routine waits.
        engine::GameObject* object = target.get();
        if (!object) continue;
        object->SetActive(true);
        nameOfTarget = object->name();
        engine::Log::Info("<color=magenta>[Screenshotter:Grabbing] " + nameOfTarget + "</color>");
        co_await engine::WaitForEndOfFrame{};
        // Raised at the end of a frame, so a later render consumes it. The model stays visible
        // through the next wait and is hidden only after that.
        grab2 = true;
        co_await engine::WaitForEndOfFrame{};
        if (engine::GameObject* still = target.get()) still->SetActive(false);
    }
}

// Returns false for a refused name; otherwise the result is that of the write itself.
bool Screenshotter::WriteIcon(const std::vector<std::uint8_t>& png) const {
    const std::optional<std::string> file = IconFile(nameOfTarget);
    if (!file) {
        engine::Log::Warning("[Screenshotter] refused the model name '" + nameOfTarget +
                             "': an icon's name may hold no path separator or \"..\".");
        return false;
    }
    const engine::storage::DataFolder folder = engine::storage::DataFolder::App();
    engine::Log::Info("<color=red>[Screenshotter:OnPostRender] " + folder.Root().string() + "/" + *file + "</color>");
    return folder.WriteBytes(*file, png);
}

void Screenshotter::OnPostRender() {
    if (!grab2) return;
    // Lowered before any early return, so one request leads to at most one attempt, even when
    // there is no picture to read.
    grab2 = false;
    engine::Log::Info("<color=cyan>[Screenshotter:OnPostRender] </color>");
    const engine::render::Camera* camera = _camera.get();
    const auto& source = camera ? camera->targetTexture() : nullptr;
    if (!source) {
        engine::Log::Warning("[Screenshotter] the capture camera renders into no picture; nothing captured.");
        return;
    }
    auto picture = engine::render::Texture2D::Create(width, height);
    // Centres the captured area by the screen size: a 1920-wide screen and a width of 512 give x =
    // 704.
    const int x = (engine::input::Screen::width() - width) / 2;
    const int y = (engine::input::Screen::height() - height) / 2;
    picture->ReadPixels(*source, x, y, width, height, 0, 0);
    WriteIcon(picture->EncodeToPNG());
}
