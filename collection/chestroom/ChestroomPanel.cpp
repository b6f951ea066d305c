#include "collection/chestroom/ChestroomPanel.h"

#include <utility>

#include "cards/CardPack.h"
#include "cards/CardPackManager.h"
#include "cards/CardPackOpeningScreen.h"
#include "collection/ChestRoomManager.h"
#include "collection/ChestRoomPopup.h"
#include "collection/ChestroomController.h"
#include "collection/records/ChestRoomRemoteConfig.h"
#include "core/currency/CurrencyManager.h"
#include "core/features/FeatureConfiguration.h"
#include "core/features/FeatureManager.h"
#include "core/kit/KelmorTarvo.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "screens/MainMenuScreen.h"
#include "shop/SkipItsManager.h"
#include "ui/UIManager.h"
#include "ui/navigation/NavigationBar.h"

namespace {

engine::Ref<ChestroomPanel> s_instance;

bool HybridMeta() { return static_cast<bool>(FeatureManager::Configuration().HybridMeta); }

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// ---- one chest ----

void ChestroomSlot::Initialize(Callback onChestClicked) {
    _onChestClicked = std::move(onChestClicked);
    _redeemed = false;
}

void ChestroomSlot::OnClick() {
    if (_onChestClicked) _onChestClicked(*this);
}

void ChestroomSlot::Redeem(const ChestroomPrize& prize, float keyDuration, float animMultiplier, Callback onComplete) {
    multiplier = animMultiplier;
    _redeemed = true;
    _prize = prize;
    StartRoutine(RedeemRoutine(HybridMeta() ? keyDuration * 2.0f : keyDuration, std::move(onComplete)));
}

engine::Routine ChestroomSlot::RedeemRoutine(float keyDuration, Callback onComplete) {
    // The key flies in, then the chest opens and shows its prize.
    co_await engine::WaitForSeconds(keyDuration * multiplier);
    co_await engine::WaitForSeconds(2.1f * multiplier);
    // Coins and gems are paid as they are revealed, in either mode: the room without hybrid meta
    // shows coin prizes too, and a prize shown is a prize paid.
    if (_prize.rewardType != ChestRoomChestRewardType::CardPack && _prize.currencyValue > 0)
        if (auto* wallet = CurrencyManager::Instance())
            wallet->AddBalance(_prize.rewardType == ChestRoomChestRewardType::Gems ? CurrencyType::Gems : CurrencyType::Coins,
                               _prize.currencyValue, Tracking::TransactionPlacement::chestroom, &transform());
    if (onComplete) onComplete(*this);
}

// ---- the room ----

ChestroomPanel* ChestroomPanel::Instance() { return s_instance.get(); }

void ChestroomPanel::Awake() {
    s_instance = this;
    SetShown(claimButton, false);
    SetShown(_content, false);
}

void ChestroomPanel::OnDestroy() {
    if (s_instance.get() == this) s_instance = nullptr;
}

int ChestroomPanel::CurrentChests() const {
    int closed = 0;
    for (const auto& chest : _chestroomSlots)
        if (chest && !chest->Reedemed()) ++closed;
    return closed;
}

void ChestroomPanel::Show() {
    const auto& remote = FeatureManager::Configuration().Chestroom.ConfigPtr();
    _openMultipleChestsAtTheSameTime = remote && remote->OpenMultipleChestsAtTheSameTime;
    chestOpening = false;
    wasRvWatched = false;
    redeemedOrder.clear();
    if (const ChestroomController* keys = ChestroomController::Instance()) Config = keys->Config;
    SetShown(keysParent, true);
    SetShown(_content, true);
    // The grow-in is the view's; each chest is tappable at once.
    for (const auto& chest : _chestroomSlots)
        if (chest) chest->Initialize([this](ChestroomSlot& clicked) { OnChestClicked(clicked); });
    InitializePrizes();
    RefreshButtons();
    for (const auto& key : _keyImages) SetShown(key, true);
    KelmorTarvo::TrackCustomEvent("chestroom_panel_view");
}

void ChestroomPanel::InitializePrizes() {
    if (HybridMeta()) {
        if (const ChestroomController* keys = ChestroomController::Instance())
            _orderedPrizes = keys->chestRoomChestsConfig.ChestPrizes;
    } else {
        _orderedPrizes.clear();
        for (int i = 0; i < 3; ++i) _orderedPrizes.emplace_back(Config.SmallTier, 0.25f);
        for (int i = 0; i < 3; ++i) _orderedPrizes.emplace_back(Config.MediumTier, 0.5f);
        for (int i = 0; i < 2; ++i) _orderedPrizes.emplace_back(Config.BigTier, 0.7f);
        _orderedPrizes.emplace_back(Config.GrandTier, 1.0f);
    }
    Shuffle(_orderedPrizes);
    // The asset's order changes with each visit.
    if (HybridMeta())
        if (ChestroomController* keys = ChestroomController::Instance()) keys->chestRoomChestsConfig.ChestPrizes = _orderedPrizes;
    _prizeIndex = 0;
}

void ChestroomPanel::Shuffle(std::vector<ChestroomPrize>& list) {
    engine::RandomGenerator random;
    for (std::size_t n = list.size(); n > 1;) {
        const auto k = static_cast<std::size_t>(random.Next(static_cast<int>(n)));
        --n;
        std::swap(list[k], list[n]);
    }
}

void ChestroomPanel::RefreshButtons() {
    if (ChestroomController::KeysCount() > 0) {
        for (const auto* button : {&_backButton, &_noThanksButton, &_rvButton, &claimButton}) SetShown(*button, false);
        return;
    }
    SetShown(keysParent, false);
    if (CurrentChests() < 3) {
        SetShown(_noThanksButton, false);
        SetShown(_rvButton, false);
        SetShown(claimButton, true);
        return;
    }
    SetShown(_rvButton, true);
    StartRoutine(NoThanksAfter(Config.NoThanksDelay));
    KelmorTarvo::OnRewardedVideoButtonShown(RVTag);
}

engine::Routine ChestroomPanel::NoThanksAfter(float delay) {
    co_await engine::WaitForSeconds(delay);
    if (ChestroomController::KeysCount() > 0) co_return;
    SetShown(_noThanksButton, true);
    SetShown(_backButton, true);
}

void ChestroomPanel::OnChestClicked(ChestroomSlot& chest) {
    if ((chestOpening && !_openMultipleChestsAtTheSameTime) || chest.Reedemed()) return;
    const int keys = ChestroomController::KeysCount();
    if (keys <= 0 || _prizeIndex >= _orderedPrizes.size()) return;
    // The card pack is never among the chests of the first three keys.
    if (HybridMeta() && _orderedPrizes[_prizeIndex].rewardType == ChestRoomChestRewardType::CardPack && !wasRvWatched &&
        _prizeIndex + 1 < _orderedPrizes.size())
        std::swap(_orderedPrizes[_prizeIndex], _orderedPrizes[_prizeIndex + 1]);
    const ChestroomPrize prize = _orderedPrizes[_prizeIndex++];
    if (keys - 1 < static_cast<int>(_keyImages.size())) SetShown(_keyImages[static_cast<std::size_t>(keys - 1)], false);
    ChestroomController::KeysCount(keys - 1);
    chestOpening = true;
    chest.Redeem(prize, Config.KeyMovementDuration, Config.ChestOpenMultiplier,
                 [this](ChestroomSlot& opened) { RedeemPrize(opened); });
}

void ChestroomPanel::RedeemPrize(ChestroomSlot& chest) {
    redeemedOrder.push_back(&chest);
    chestOpening = false;
    RefreshButtons();
}

void ChestroomPanel::OnRVPressed() {
    engine::Ref<ChestroomPanel> self(this);
    auto rewarded = [self](bool ok) {
        if (self) self->OnUserRewarded(ok);
    };
    // Without hybrid meta the room offers only a video, and only one that is loaded.
    if (HybridMeta())
        SkipItsManager::ShowRewarded(std::move(rewarded), RVTag, nullptr);
    else if (KelmorTarvo::IsRewardedVideoAvailable(true))
        SkipItsManager::ShowRewarded(std::move(rewarded), RVTag, nullptr, false);
}

void ChestroomPanel::OnUserRewarded(bool rewarded) {
    if (rewarded) {
        chestOpening = true;
        wasRvWatched = true;
        if (ChestroomController* keys = ChestroomController::Instance()) keys->CollectKey(false, 3);
        SetShown(keysParent, true);
        for (const auto& key : _keyImages) SetShown(key, true);
        StartRoutine(KeysGranted());
    }
    RefreshButtons();
}

engine::Routine ChestroomPanel::KeysGranted() {
    co_await engine::WaitForSeconds(0.5f + 0.07f * static_cast<float>(_keyImages.size()) + 0.35f);
    chestOpening = false;
}

void ChestroomPanel::Hide() {
    SetShown(_content, false);
    StopAllRoutines();
    for (const auto& chest : _chestroomSlots)
        if (chest) chest->StopAllRoutines();
    if (HybridMeta())
        if (auto* ui = Trevant::UISystem::UIManager::Instance())
            if (auto* popup = ui->GetPopup<ChestRoomPopup>()) ui->ClosePopup(popup);
    std::function<void()> onClose = std::exchange(closeCallbackOverride, nullptr);
    bool packOpened = false;
    for (const ChestroomSlot* chest : redeemedOrder) {
        const ChestroomPrize* prize = chest ? chest->Revealed() : nullptr;
        if (!prize || prize->rewardType != ChestRoomChestRewardType::CardPack || !HybridMeta()) continue;
        // The hand-back runs once, when the first pack is left.
        std::function<void()> completion;
        if (!packOpened)
            completion = onClose ? onClose : [] {
                if (auto* bar = Trevant::UISystem::Navigation::NavigationBar::Instance()) bar->OpenTab<MainMenuScreen>();
            };
        packOpened = true;
        if (static_cast<bool>(FeatureManager::Configuration().SkinShop)) {
            if (auto* packs = Trevant::Features::Cards::CardPackManager::Instance()) {
                packs->OpenCardPack(CardRarity::None, completion, ScreenPlacement::chestRoom);
                continue;
            }
        } else if (auto* ui = Trevant::UISystem::UIManager::Instance()) {
            if (auto* screen = ui->OpenScreen<CardPackOpeningScreen>()) {
                screen->StartCardPackSequence(Trevant::Features::Cards::CardPack(prize->productId, prize->currencyValue, CardRarity::None),
                                              ScreenPlacement::chestRoom, completion);
                continue;
            }
        }
        // No pack screen to open: the hand-back still runs, so the caller is never left waiting.
        engine::Log::Error("Chestroom: no card pack screen to open the won pack.");
        if (completion) completion();
    }
    if (!packOpened && onClose) onClose();
    if (ChestRoomManager* room = ChestRoomManager::Instance()) room->OnReadyToRace();
}
