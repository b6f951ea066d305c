#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "cards/CardData.h"
#include "cards/CardDataWrapper.h"
#include "cards/CardPack.h"
#include "cards/CardPackConfiguration.h"
#include "cards/CardRarity.h"
#include "core/SingletonMB.h"
#include "platform/json/Json.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"

namespace Trevant::UISystem {
class UIScreen;
}  // namespace Trevant::UISystem

namespace Trevant::Features::Cards {

class CardPackScreen;

// The one entry that opens rarity packs while the skin shop is on: it looks up the rarity's
// presentation and hands it to the pack screen. It also keeps the stored queue of packs for later,
// replayed one by one when the main menu shows. With the skin shop off, callers open the legacy
// CardPackOpeningScreen themselves.
class CardPackManager : public SingletonMB<CardPackManager> {
public:
    static constexpr const char* CardPacksForLaterKey = "_card_packs_for_later";

    // The stored queue, oldest first.
    struct CardPacksForLaterWrapper {
        std::vector<::CardRarity> rarities;
        SD_JSON_RECORD(CardPacksForLaterWrapper, rarities)
    };

    // Set in the scene, before the creation hook.
    std::shared_ptr<CardPackConfiguration> cardPackConfiguration;
    engine::Ref<CardPackScreen> cardPackScreen;

    const CardPackConfiguration* Config() const { return cardPackConfiguration.get(); }

    // `onCompleteCallBack` (may be empty) runs when the player leaves the pack screen by continue.
    // A rarity without settings is logged and opens nothing; the callback then never runs.
    void OpenCardPack(::CardRarity cardPackRarity, std::function<void()> onCompleteCallBack,
                      ScreenPlacement screenPlacement);
    // The given cards take the place of the draw; the rarity still picks the presentation.
    void OpenCardPackWithPredefinedCards(std::vector<CardDataWrapper> predefinedCards, ::CardRarity cardPackRarity,
                                         std::function<void()> onCompleteCallBack, ScreenPlacement screenPlacement);
    // One given card through the pack screen.
    void OpenCard(std::shared_ptr<CardData> cardData, std::function<void()> onCompleteCallBack);

    // Queued for the next main-menu visit, stored at once.
    void RegisterCardPackForLater(::CardRarity cardPackRarity);
    // Opens the oldest queued pack; with none, the main menu tab.
    void ProcessCardsForLater();

    const std::vector<::CardRarity>& CardPacksForLater() const { return cardPacksForLaterWrapper.rarities; }
    // A queued pack is waiting to open or showing.
    bool IsReplaying() const { return _replaying; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The pack screen with the rarity's settings, or null (logged) when nothing can open.
    CardPackScreen* OpenFor(::CardRarity cardPackRarity, const RarirySettings*& settings);
    void OnScreenOpened(Trevant::UISystem::UIScreen* screen);
    engine::Routine ReplayWhenLoaded();
    void LoadQueue();
    void StoreQueue() const;
    void OnQueuedPackLeft();

    CardPacksForLaterWrapper cardPacksForLaterWrapper;
    engine::RoutineHandle _replayRoutine;
    bool _queueLoaded = false;
    bool _replaying = false;
};

}  // namespace Trevant::Features::Cards
