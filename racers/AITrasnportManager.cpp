/*
 * Prepares the bots' cards and transport models each time a countdown starts. Init collects the
 * player's selected cards, lets ValidateBotProfile replace those a bot also has, and then passes
 * the resulting profile to the view on the bot's driver. The subscription lives from enable to
 * disable, so a disabled manager ignores countdowns.
 */
#include "racers/AITrasnportManager.h"

#include <algorithm>

#include "cards/CardManager.h"
#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/system/Format.h"
#include "race/BotController.h"
#include "race/BotManager.h"
#include "racers/BotCharController.h"
#include "racers/CharVisualController.h"
#include "racers/HumanoidController.h"
#include "racers/TransportView.h"

namespace Controller {

void AITrasnportManager::OnEnable() { countDownStart_.value = EventBus::OnCountDownStart->Subscribe([this] { Init(); }); }

void AITrasnportManager::OnDisable() { countDownStart_.value.Reset(); }

void AITrasnportManager::Init() {
    auto* cards = Trevant::Features::Cards::CardManager::Instance();
    const std::vector<Card> notAllowed = cards ? cards->GetSelectedCards() : std::vector<Card>{};
    const BotManager* bots = BotManager::Instance();
    if (!bots) return;
    for (const auto& ref : bots->Bots()) {
        BotController* bot = ref.get();
        if (!bot) continue;
        // Comes before the view is filled, so that the transports are taken from the corrected
        // profile. It also precedes the driver check, so a bot without a model still gets its
        // cards checked.
        ValidateBotProfile(*bot, notAllowed);
        const BotCharController* racer = bot->characterController.get();
        const CharVisualController* visual = racer ? racer->GetCharVisualController() : nullptr;
        HumanoidController* driver = visual ? visual->humanoidController.get() : nullptr;
        if (!driver) continue;
        auto* view = driver->GetComponent<AITransportView>();
        // The view is added once and found again at later countdowns.
        if (!view) view = &driver->gameObject().AddComponent<AITransportView>();
        view->SetTransports(bot->Profile);
        if (FeatureManager::Configuration().NewCharacterAnimations) view->SetInHandFloatie(bot->Profile, driver);
    }
}

void AITrasnportManager::ValidateBotProfile(BotController& bot, const std::vector<Card>& notAllowedCards) {
    PlayerProfile* profile = bot.Profile.get();
    if (!profile) return;
    auto* cards = Trevant::Features::Cards::CardManager::Instance();
    std::vector<Card> replacements;
    for (const auto& [type, card] : profile->Cards) {
        // Cards are compared by pointer, so a match means the same card object, not equal
        // contents. Replacements are gathered first and applied after the loop, which is still
        // walking the profile's own cards.
        if (!card || std::find(notAllowedCards.begin(), notAllowedCards.end(), card) == notAllowedCards.end()) continue;
        replacements.push_back(cards ? cards->GetRandomCardExclude(card->Settings().type, card) : nullptr);
    }
    if (FeatureManager::Configuration().BotSkinDistribution) {
        const float v = engine::Random::value();
        // One draw decides both whether a skin is set and which: 0.2 gives character_1, 0.5 gives
        // character_2, and 0.9 leaves the list as it is.
        if (v <= 0.7f) {
            replacements.clear();
            replacements.push_back(cards ? cards->GetCardData(v <= 0.35f ? "character_1" : "character_2") : nullptr);
        }
    }
    // A card the catalogue could not give is left out: the profile keeps its own.
    std::erase(replacements, nullptr);
    if (replacements.empty()) return;
    profile->Update(replacements);
    const bool newCharacter = std::any_of(replacements.begin(), replacements.end(), [](const Card& card) {
        return card->Settings().type == CardType::Character;
    });
    // The model is rebuilt just for a new character, and after Update, because SetVisual works
    // from the profile.
    if (newCharacter) {
        const BotCharController* racer = bot.characterController.get();
        if (CharVisualController* visual = racer ? racer->GetCharVisualController() : nullptr)
            visual->SetVisual(false, bot.Profile, false);
    }
    engine::Log::Warning(engine::system::Format("Bot {0} has invalid cards. Replaced {1} cards with random ones.",
                                                profile->Name, static_cast<int>(replacements.size())));
}

}  // namespace Controller
