// The racer's side of the power-ups: the pickup of a box and the routines that start the drawn
// effect through the power-up manager.
#include "collection/missions/MissionsReportController.h"
#include "core/audio/SoundEffect.h"
#include "core/currency/CurrencyManager.h"
#include "core/features/FeatureManager.h"
#include "course/ICollectable.h"
#include "course/SceneManager.h"
#include "core/haptic/HapticEvent.h"
#include "platform/runtime/Object.h"
#include "powerups/PowerUpsManager.h"
#include "powerups/PowerupController.h"
#include "race/BotController.h"
#include "race/BotManager.h"
#include "race/GameManager.h"
#include "racers/CharController.h"
#include "racers/PathFollowerUtils.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"
#include "platform/tween/Tweens.h"
#include "racers/camera/CameraController.h"
#include "screens/PowerUpView.h"
#include "screens/notifications/InGameNotificationManager.h"

namespace Controller {

namespace {

// Seconds between two ducks of one shot.
constexpr float DuckLaunchInterval = 0.2f;
// The HUD bar of a duck shot runs this long whatever the number of ducks.
constexpr float DuckBarSeconds = 4.0f;
// Seconds after which an endless race's gem pickup is open again.
constexpr float EndlessGemPickupReset = 2.0f;
constexpr int GemToasterIcon = 5;
constexpr float GemToasterHeight = 0.6f;

// Both routines below wait this long between showing the roulette and starting the effect, so the
// effect appears once the draw animation has had its time. Without HybridMeta, or with no view to
// ask, the wait is 0.
float RouletteWait() {
    if (!FeatureManager::Configuration().HybridMeta) return 0.0f;
    const PowerUpView* view = PowerUpView::Instance();
    return view ? view->durationRoulette() : 0.0f;
}

}  // namespace

// PowerUp() reports nothing back, so the haptic also plays for a living racer whose pickup it
// turned away.
void CharController::PowerUpTriggered() {
    if (!CharacterAlive) return;
    PowerUp();
    if (const GameManager* game = GameManager::Instance()) game->ApplyHaptic(Haptic::HapticEvent::BoosterPickUp);
}

// isPowerupCollected is the gate: while it is set, touching another box returns here without a
// draw. After a real draw it is still set when this function returns, because the effect has yet
// to run.
void CharController::PowerUp() {
    PowerUpsManager* manager = PowerUpsManager::Instance();
    if (!manager || manager->isPowerupCollected || !CharacterAlive) return;

    manager->DropDestroyedPowerUps();
    // Both flags change before the draw, which is why the None branch below has to put both of
    // them back; leaving either out would block later boxes or pickups.
    manager->isPowerupCollected = true;
    manager->CleanPowerUps();
    manager->canSpawnPowerup = false;

    const PowerUpType type = PowerUpsManager::IsV2() ? manager->GetRandomPowerUpV2() : manager->GetPowerUp();
    if (type == PowerUpType::None) {
        // Nothing to draw: the box is gone and the next one may come.
        manager->isPowerupCollected = false;
        manager->canSpawnPowerup = true;
        return;
    }
    // The count is taken at the draw, not when the effect starts, so a routine that ends early has
    // still been counted.
    PowerupTracker.AddCount(type, 1);

    // Duck and giant have routines of their own because they show the roulette and wait for it.
    // The other types go through the shared routine, which starts them at the end of this frame.
    switch (type) {
        case PowerUpType::RubberDuck: StartRoutine(PowerUpRocket()); break;
        case PowerUpType::Giant: StartRoutine(PowerUpShield()); break;
        case PowerUpType::Wave:
            // Raised at once, while StartWaveController() waits for the end of the frame, so code
            // that runs in between already sees the player as on the wave.
            if (PlayerController* player = PlayerController::Instance()) player->isOnWave = true;
            StartRoutine(StartEffectAtEndOfFrame(type));
            break;
        default: StartRoutine(StartEffectAtEndOfFrame(type)); break;
    }

    using namespace Trevant::Features::Missions;
    // The mission parameter is the enumerator's name as text, so renaming a PowerUpType value also
    // changes what the missions receive. An empty draw has returned above and reports nothing.
    Reporting::MissionsReportController::ReportMission(
        MissionsType::Use_Powerup,
        Reporting::MissionsReportController::Parameters{
            {MissionsReportParamType::PowerUp_Name, std::string(engine::system::Enum<PowerUpType>::NameOf(type))}});
}

// The type is taken by value, so it outlives the caller while the routine is suspended. The
// manager is looked up after the wait because it may have gone by then. RubberDuck and Giant have
// no case here and would start nothing.
engine::Routine CharController::StartEffectAtEndOfFrame(PowerUpType type) {
    co_await engine::WaitForEndOfFrame{};
    PowerUpsManager* manager = PowerUpsManager::Instance();
    if (!manager) co_return;
    switch (type) {
        case PowerUpType::Freeze: manager->StartFreezePowerUp(*this); break;
        case PowerUpType::Shock: manager->StartShockPowerUp(*this); break;
        case PowerUpType::Ghost: manager->StartGhostPowerUp(); break;
        case PowerUpType::Magnet: manager->StartMagnetPowerUp(); break;
        case PowerUpType::Wave: manager->StartWaveController(); break;
        case PowerUpType::Shark: manager->StartSharkController(); break;
        default: break;
    }
}

// Shows the roulette, waits it out, then launches either one duck at the bot ahead or a series
// with one duck per target.
engine::Routine CharController::PowerUpRocket() {
    PowerUpsManager* manager = PowerUpsManager::Instance();
    if (!manager) co_return;
    manager->ActivateRoulette(PowerUpType::RubberDuck,
                              FeatureManager::Configuration().PowerUpV2() ? DuckBarSeconds : 0.0f, false);
    co_await engine::WaitForSeconds(RouletteWait());

    // The lookups are repeated after the wait, since a pointer taken before a suspension may no
    // longer be valid. The same rule holds in the launch loop, where the manager is fetched anew
    // for each duck.
    manager = PowerUpsManager::Instance();
    const GameManager* game = GameManager::Instance();
    const PathFollower* follower = pathFollower.get();
    if (!manager || !follower) co_return;
    if (!PowerUpsManager::IsEnabled) {
        // The older duck: one, at the bot just ahead.
        const BotManager* bots = BotManager::Instance();
        if (!bots) co_return;
        // A lower position is further ahead: a racer at 3 matches the bot at 2. The leader, at 0,
        // would need a bot at -1, so no duck leaves. The -1 passed below stands where the newer
        // path gives the duck's index.
        for (const auto& bot : bots->Bots())
            if (BotController* live = bot.get(); live && live->RacePosition + 1 == CurrentRacePos) {
                manager->StartRocketPowerUp(*this, live, -1);
                break;
            }
        co_return;
    }
    if (!game) co_return;
    const std::vector<BotController*> targets = game->FindAvailableEnemies(manager->GetRubberDuckAmount(), *follower);
    // The targets may die while the ducks leave one by one.
    std::vector<engine::Ref<BotController>> aims(targets.begin(), targets.end());
    // A target that has gone keeps its slot and its pause. With three targets and the second one
    // gone, ducks 0 and 2 leave about 0.4 seconds apart. An empty list ends the routine without a
    // launch.
    for (std::size_t i = 0; i < aims.size(); ++i) {
        manager = PowerUpsManager::Instance();
        if (!manager) co_return;
        if (BotController* aim = aims[i].get()) manager->StartRocketPowerUp(*this, aim, static_cast<int>(i));
        co_await engine::WaitForSeconds(DuckLaunchInterval);
    }
}

// The camera offset is set before the roulette wait and the shield only after it, so the view has
// already changed when the shield appears.
engine::Routine CharController::PowerUpShield() {
    PowerUpsManager* manager = PowerUpsManager::Instance();
    if (!manager) co_return;
    manager->ActivateRoulette(PowerUpType::Giant, manager->GetGiantTime(), true);
    if (CameraController* camera = CameraController::Instance()) camera->SetPowerUpOffset(true);
    co_await engine::WaitForSeconds(RouletteWait());
    manager = PowerUpsManager::Instance();
    if (!manager) co_return;
    manager->EnableShield();
    manager->ShieldSpawn(*this);
}

void CharController::PickupGem(ICollectable* gem, int amount) {
    const Marquel::SceneManager* generator = Marquel::SceneManager::Instance();
    const bool customCollectables = generator && generator->HasCustomCollectables;
    // The gate comes before Collect() and the balance, so a refused gem stays uncollected and pays
    // nothing. A scene with custom collectables passes the gate even when the flag is already set.
    if (wasRaceGemPickedUp && !customCollectables) return;
    GemsCollected += amount;
    if (CurrencyManager* wallet = CurrencyManager::Instance())
        wallet->AddBalance(CurrencyType::Gems, amount, Tracking::TransactionPlacement::in_game);
    if (gem) gem->Collect();
    if (SoundEffect* sound = SoundEffect::Instance()) sound->PlayKeySpawn();
    auto toaster = std::make_shared<NotifInfoCoin>(NotificationType::Gem, amount);
    toaster->SetIconID(GemToasterIcon).SetHeight(GemToasterHeight).SetIsBig(true);
    InGameNotificationManager::Show(toaster);
    wasRaceGemPickedUp = true;
    // Each endless gem can be taken.
    if (Trevant::Common::Utils::PathFollowerUtils::IsEndlessMode()) {
        // The racer may be destroyed before the delay is over, so the callback holds a Ref and
        // checks it instead of capturing a raw this.
        engine::Ref<CharController> self(this);
        engine::tween::DelayedCall(
            EndlessGemPickupReset,
            [self] {
                if (CharController* racer = self.get()) racer->wasRaceGemPickedUp = false;
            },
            true);
    }
}

// The alive check has to stand here, as PickupGem() does not make one.
void PlayerCharController::GemTriggered(ICollectable* gem) {
    if (!CharacterAlive) return;
    PickupGem(gem, 1);
    if (const GameManager* game = GameManager::Instance()) game->ApplyHaptic(Haptic::HapticEvent::PlayerImpact);
}

}  // namespace Controller
