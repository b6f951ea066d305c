/*
 * Switches the game between its normal, jurassic and endless races by pointing one set of
 * generator references at the component that serves the chosen mode. A mode switch first resets
 * the score and removes the built course, and only then changes the mode and the generator. Course
 * queries read the active generator, so their results change with it.
 */
#include "course/LevelManager.h"

#include "course/ILevelGenerator.h"
#include "course/ILevelSettingProvider.h"
#include "course/IPathFallowListener.h"
#include "course/SceneManager.h"
#include "course/TubeSceneController.h"
#include "modes/EndlessModeManager.h"
#include "race/GameManager.h"
#include "race/ScoreManager.h"

LevelMode LevelManager::CurrentMode() {
    const LevelManager* level = Instance();
    return level ? level->Mode : LevelMode::Normal;
}

void LevelManager::Awake() {
    SingletonMB<LevelManager>::Awake();
    SetNormal();
}

const std::list<engine::Ref<TubeSceneController>>& LevelManager::Tubes() const {
    // Static because the method returns a reference, which must outlive the call when there is no
    // generator.
    static const std::list<engine::Ref<TubeSceneController>> none;
    return LevelGenerator ? LevelGenerator->Tubes() : none;
}

float LevelManager::GetTotalTubesLength() const {
    float total = 0.0f;
    for (const auto& tube : Tubes())
        if (tube) total += tube->Length;
    return total;
}

void LevelManager::UseGenerator(engine::Component* generator) {
    // A null generator casts to null, so all three roles are emptied together and none keeps
    // pointing at the previous generator.
    LevelGenerator = dynamic_cast<ILevelGenerator*>(generator);
    LevelSettingsProvider = dynamic_cast<ILevelSettingProvider*>(generator);
    PathFallowListener = dynamic_cast<IPathFallowListener*>(generator);
}

void LevelManager::SetNormal() {
    Mode = LevelMode::Normal;
    UseGenerator(DefaultLevelGenerator.get());
}

namespace {

// The steps every mode switch begins with: a fresh score and no course.
void LeaveCurrentLevel() {
    if (auto* score = ScoreManager::Instance()) score->InitScore(true);
    if (auto* game = GameManager::Instance()) game->RemoveExistingLevel();
}

}  // namespace

void LevelManager::SwitchToNormal() {
    LeaveCurrentLevel();
    SetNormal();
    if (auto* game = GameManager::Instance()) game->OpenMenu();
}

void LevelManager::SwitchToJurassic() {
    LeaveCurrentLevel();
    if (auto* game = GameManager::Instance()) game->UnloadMainMenu();
    Mode = LevelMode::Jurassic;
    UseGenerator(DefaultLevelGenerator.get());
}

void LevelManager::SwitchToEndless() {
    LeaveCurrentLevel();
    auto* game = GameManager::Instance();
    if (game) game->UnloadMainMenu();
    // The default generator stays in the scene, so its running routines are stopped before the
    // endless one takes over.
    if (auto* generator = DefaultLevelGenerator.get()) generator->StopAllRoutines();
    Mode = LevelMode::Endless;
    UseGenerator(EndlessModeGenerator.get());
    if (game) game->GenerateAndPlay();
}
