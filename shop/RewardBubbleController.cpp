/*
 * Decides when the floating reward bubble appears and pays out its gems when it's popped. TryShow
 * checks the feature flow, takes the two level limits from the config and passes the current level
 * to its overload, which asks CanShow and the rewarded video's availability. The bubble's Popped
 * event leads to OnPopped, which adds the gems and stores the level. That level and the active
 * flag live in the KeyValueStore, where CanShow reads them to space out later bubbles.
 */
#include "shop/RewardBubbleController.h"

#include <string>

#include "core/audio/AudioLibrary.h"
#include "core/currency/CurrencyManager.h"
#include "core/data/DataManager.h"
#include "core/features/FeatureManager.h"
#include "core/ftue/FlowController.h"
#include "core/haptic/HapticEvent.h"
#include "core/kit/KelmorTarvo.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Transform.h"
#include "platform/storage/KeyValueStore.h"
#include "race/GameManager.h"
#include "shop/FloatingRewardBubble.h"

namespace {

using engine::storage::KeyValueStore;

const Trevant::RandomRewardBubble::RewardBubbleConfig& Record() {
    return FeatureManager::Configuration().RewardBubble.Config();
}

// One above RaceNum, so RaceNum 4 is level 5. The level stored on a pop and the one compared in
// CanShow both come from here, which keeps their difference meaningful.
int CurrentLevel() { return DataManager::GetRaceSettings().RaceNum + 1; }

}  // namespace

bool RewardBubbleController::IsActive() { return KeyValueStore::GetInt(std::string(IsActiveKey), 0) == 1; }

int RewardBubbleController::LastAppearLevel() { return KeyValueStore::GetInt(std::string(LastAppearLevelKey), 0); }

void RewardBubbleController::Awake() {
    // A second controller destroys its own object and returns before it can replace the shared
    // instance or subscribe to the bubble.
    if (Instance() && Instance() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    *_instance = engine::Ref<RewardBubbleController>(this);
    if (FloatingRewardBubble* bubble = floatingRewardBubble.get()) {
        const engine::Ref<RewardBubbleController> self(this);
        _popped.value = bubble->Popped.Subscribe([self] {
            if (RewardBubbleController* controller = self.get()) controller->OnPopped();
        });
    }
    Hide();
}

void RewardBubbleController::OnDestroy() {
    _popped.value.Reset();
    // A duplicate removed by Awake mustn't clear the reference to the controller still in use,
    // hence the comparison.
    if (Instance() == this) *_instance = engine::Ref<RewardBubbleController>();
}

void RewardBubbleController::TryShow() {
    const auto* flow = Trevant::Features::FTUE::FlowController::Instance();
    if (!flow || !flow->IsFeatureFlowEnabled(Trevant::Features::FTUE::Feature::RewardBubble)) {
        Hide();
        return;
    }
    // Has to come before the overload, since CanShow compares against these two limits.
    Initialize(Record().FirstTimeAppearance, Record().AppearanceInterval);
    TryShow(CurrentLevel());
}

void RewardBubbleController::TryShow(int level) {
    FloatingRewardBubble* bubble = floatingRewardBubble.get();
    // CanShow is asked first and may store the active flag even if no video is available and the
    // bubble stays hidden; from then on the interval rule applies.
    if (!CanShow(level) || !KelmorTarvo::IsRewardedVideoAvailable(true)) {
        Hide();
        return;
    }
    // A bubble already showing is left as it is, so repeated calls don't start it again.
    if (bubble && !bubble->IsShowing()) bubble->Show(GetValue());
}

void RewardBubbleController::Hide() {
    if (FloatingRewardBubble* bubble = floatingRewardBubble.get()) bubble->Hide();
}

bool RewardBubbleController::CanShow(int level) {
    // The gap must exceed the interval: with interval 3 and a last pop at level 5, level 8 gives 3
    // < 3 and stays hidden, while level 9 gives 3 < 4 and passes. Before the first pop the last
    // level reads 0.
    if (IsActive()) return AppearLevelInterval < level - LastAppearLevel();
    if (level < FirstTimeAppearLevel) return false;
    KeyValueStore::SetInt(std::string(IsActiveKey), 1);
    Save();
    return true;
}

int RewardBubbleController::GetValue() { return Record().RewardGems; }

void RewardBubbleController::Initialize(int firstTimeAppearLevel, int appearLevelInterval) {
    FirstTimeAppearLevel = firstTimeAppearLevel;
    AppearLevelInterval = appearLevelInterval;
}

void RewardBubbleController::Save() { KeyValueStore::Save(); }

void RewardBubbleController::OnPopped() {
    FloatingRewardBubble* bubble = floatingRewardBubble.get();
    if (CurrencyManager* wallet = CurrencyManager::Instance())
        wallet->AddBalance(CurrencyType::Gems, GetValue(), Tracking::TransactionPlacement::reward_bubble,
                           bubble ? &bubble->transform() : nullptr);
    // The interval counts from the pop, not from the showing, so a bubble the player ignored
    // doesn't start a new wait.
    KeyValueStore::SetInt(std::string(LastAppearLevelKey), CurrentLevel());
    Save();
    if (const AudioLibrary* audio = AudioLibrary::Instance()) audio->PlaySFX(SFXAudioType::upgrade);
    if (engine::render::ParticleSystem* confetti = confettiParticle.get()) {
        if (bubble) confetti->transform().SetPosition(bubble->transform().position());
        confetti->Play();
    }
    if (const GameManager* game = GameManager::Instance()) game->ApplyHaptic(Haptic::HapticEvent::ButtonUI);
}
