/*
 * Checks the floatie and glider that a racer's model carries, the replacement of bot cards that
 * clash with the player's, and the unlocking of shop items. A racer is dressed from a profile, a
 * transport view on its model creates the two pieces, and from then on status changes and EventBus
 * events decide which piece is visible. The visibility tests read the enabled state of the
 * renderers. The bot tests call ValidateBotProfile and look at the cards, the model and the log.
 * The shop test works on stored values alone and needs no racer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "core/ftue/FlowController.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Random.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Toggle.h"
#include "race/BotController.h"
#include "race/GameManager.h"
#include "race/PlayerProfileGenerator.h"
#include "race/RaceManager.h"
#include "racers/AITrasnportManager.h"
#include "racers/BotCharController.h"
#include "racers/CharVisualController.h"
#include "racers/TransportBuoy.h"
#include "racers/TransportGlider.h"
#include "racers/TransportLocationData.h"
#include "racers/TransportShopItem.h"
#include "racers/TransportView.h"
#include "tests/racers/DressFixture.h"

namespace {

using Controller::CharacterStatus;
using engine::Vector3;
using racers_testing::DressFixture;
using racers_testing::RacerParts;

// Adds what the transports need on top of a dressed racer: the feature configuration, a flow, the
// transport placement settings and a running race.
class TransportsTest : public DressFixture {
protected:
    void SetUp() override {
        DressFixture::SetUp();
        FeatureManager::Initialize([] { return 1; });
        auto flow = std::make_shared<Trevant::Features::FTUE::FlowConfiguration>();
        flow->FlowLevels = {{0, Trevant::Features::FTUE::Feature::Cards}};
        CreateObject("Flow").AddComponent<Trevant::Features::FTUE::FlowController>().SetFlowConfiguration(flow);
        race = &CreateObject("RaceManager").AddComponent<RaceManager>();
        // The race has to count as active: EnableModel shows nothing otherwise.
        race->IsRaceActive = true;
        CreateObject("TransportLocationData").AddComponent<TransportLocationData>().Apply(TransportLocationSettings::Load());
    }

    // True if at least one renderer is enabled. Empty references are skipped, and an empty list
    // counts as hidden.
    static bool Shown(const std::vector<engine::Ref<engine::render::MeshRenderer>>& renderers) {
        bool any = false;
        for (const auto& r : renderers) any = any || (r && r->enabled());
        return any;
    }
    static bool FloatieShown(Controller::TransportView& view) { return Shown(view.currentBuoy->buoyModel); }
    static bool GliderShown(Controller::TransportView& view) { return Shown(view.currentGlider->gliderModel); }

    template <class View>
    View& Transports(const RacerParts& r, const std::shared_ptr<PlayerProfile>& profile) {
        // Dressing comes first because the view is added to the object of the racer's model, which
        // Driver returns. The same profile then picks the transports.
        Dress(r, profile);
        auto& view = Driver(r)->gameObject().AddComponent<View>();
        view.SetTransports(profile);
        StepFrames(1);
        return view;
    }

    RaceManager* race = nullptr;
};

TEST_F(TransportsTest, FloatieAndGliderFollowTheRacersStatus) {
    RacerParts r = AddRacer();
    const auto profile = Profile("character_1", "floatie_2", "glider_3");
    *PlayerProfileGenerator::playerProfile = profile;
    Dress(r, profile);
    PlayerController& glue = AddPlayerGlue(r);
    // This call takes no profile, so the one used for dressing was put into the shared player
    // profile beforehand.
    glue.SetTransports();
    StepFrames(1);
    auto* view = Driver(r)->GetComponent<Controller::PlayerTransportView>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->currentBuoy && view->currentGlider);
    Controller::TransportBuoy& buoy = *view->currentBuoy;
    EXPECT_EQ(buoy.gameObject().tag(), "inGamebouy");
    EXPECT_EQ(view->currentGlider->gameObject().tag(), "inGameglider");
    EXPECT_EQ(buoy.transform().parent(), &Driver(r)->transform());
    EXPECT_EQ(buoy.transform().localPosition(), Vector3(0.0f, -0.45f, 0.0f));
    EXPECT_EQ(buoy.charController.get(), r.racer);
    EXPECT_FALSE(buoy.isAi);
    // A floatie shows from the start and raises the visual root; a glider starts hidden.
    EXPECT_TRUE(FloatieShown(*view));
    EXPECT_FALSE(GliderShown(*view));
    EXPECT_EQ(r.visual->localPosition(), Vector3(0.0f, 0.5f, 0.0f));

    struct Case {
        CharacterStatus status;
        bool floatie;
        bool glider;
    };
    // The OnTube rows between the jumps bring the floatie back, so the next jump has something to
    // switch. The last row follows a jump directly: CutTubeJumped must take the glider away
    // without showing the floatie.
    for (const Case c : {Case{CharacterStatus::ControlJumped, false, true}, Case{CharacterStatus::OnTube, true, false},
                         Case{CharacterStatus::TrampolineJump, false, true}, Case{CharacterStatus::OnTube, true, false},
                         Case{CharacterStatus::BumpedJump, false, true}, Case{CharacterStatus::CutTubeJumped, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.status));
        r.racer->CharacterStatus(c.status);
        EXPECT_EQ(FloatieShown(*view), c.floatie);
        EXPECT_EQ(GliderShown(*view), c.glider);
        // The visual root is raised by 0.5 only while the floatie is visible, and drops back to 0
        // in the air.
        EXPECT_EQ(r.visual->localPosition().y, c.floatie ? 0.5f : 0.0f);
    }
    // A racer out of the race shows no glider.
    r.racer->CharacterAlive = false;
    r.racer->CharacterStatus(CharacterStatus::ControlJumped);
    // The same status showed the glider in the first row, so CharacterAlive makes the difference
    // here.
    EXPECT_FALSE(GliderShown(*view));
}

// Both racers are put into the same state before an event, so the bot shows whether the event
// reaches only the player. The piece under test is made visible first; otherwise a check for
// hidden would pass without the event.
TEST_F(TransportsTest, RaceEventsHideThePlayersAndTheBotsTransports) {
    RacerParts p = AddRacer();
    RacerParts b = AddRacer<Controller::BotCharController>();
    auto& player = Transports<Controller::PlayerTransportView>(p, Profile("character_1"));
    auto& bot = Transports<Controller::AITransportView>(b, Profile("character_2", "floatie_3", "glider_2"));
    EXPECT_TRUE(bot.currentBuoy->isAi);
    EXPECT_TRUE(bot.currentGlider->isAi);

    // The player's fall hides its floatie and every glider of the player; a revive brings the
    // floatie back.
    p.racer->CharacterStatus(CharacterStatus::ControlJumped);
    b.racer->CharacterStatus(CharacterStatus::ControlJumped);
    // The player lands and jumps again, so the event meets a glider that has already been shown,
    // hidden and shown once more.
    p.racer->CharacterStatus(CharacterStatus::OnTube);
    p.racer->CharacterStatus(CharacterStatus::ControlJumped);
    EventBus::OnDie->Raise();
    EXPECT_FALSE(GliderShown(player));
    EXPECT_TRUE(GliderShown(bot));
    // On the tube both floaties are out again, which lets a second OnDie be checked on them.
    p.racer->CharacterStatus(CharacterStatus::OnTube);
    b.racer->CharacterStatus(CharacterStatus::OnTube);
    EventBus::OnDie->Raise();
    EXPECT_FALSE(FloatieShown(player));
    EXPECT_TRUE(FloatieShown(bot));
    EventBus::OnRevive->Raise();
    EXPECT_TRUE(FloatieShown(player));

    // A racer's own finish jump hides only its glider; the player's finish jump every floatie.
    b.racer->CharacterStatus(CharacterStatus::ControlJumped);
    p.racer->CharacterStatus(CharacterStatus::ControlJumped);
    // This event names a racer, so only the bot loses its glider while the player, also in the
    // air, keeps it.
    EventBus::OnFinishJumpStart_CharController->Raise(b.racer);
    EXPECT_FALSE(GliderShown(bot));
    EXPECT_TRUE(GliderShown(player));
    p.racer->CharacterStatus(CharacterStatus::OnTube);
    b.racer->CharacterStatus(CharacterStatus::OnTube);
    // This event carries no racer and clears the floaties of the player and the bot alike.
    EventBus::OnFinishJumpStart->Raise();
    EXPECT_FALSE(FloatieShown(player));
    EXPECT_FALSE(FloatieShown(bot));
    // The jump brings the glider out, as in the status test, so the next event has something to
    // hide.
    p.racer->CharacterStatus(CharacterStatus::ControlJumped);
    EventBus::OnDefaultGliderTaken->Raise();
    EXPECT_FALSE(GliderShown(player));
}

TEST_F(TransportsTest, AShowcaseCopyIsUntouchedWhileNoRaceIsActive) {
    RacerParts r = AddRacer();
    auto& view = Transports<Controller::PlayerTransportView>(r, Profile("character_1"));
    race->IsRaceActive = false;
    // With no race active the request to show the glider has no effect. isShowcase is false, so
    // the refusal comes from the race state and not from that flag.
    view.currentGlider->EnableModel(true);
    EXPECT_FALSE(view.currentGlider->isShowcase);
    EXPECT_FALSE(GliderShown(view));
    race->IsRaceActive = true;
    view.currentBuoy->EnableModel(true);
    // With the race active the floatie was shown, and completing the game leaves it visible.
    EventBus::OnGameCompleted->Raise();
    EXPECT_TRUE(FloatieShown(view));
}

TEST_F(TransportsTest, TheInHandFloatieIsAModelOnlyCopyAtTheAnchorsPose) {
    RacerParts r = AddRacer<Controller::BotCharController>();
    auto profile = Profile("character_1", "floatie_2");
    auto& view = Transports<Controller::AITransportView>(r, profile);
    view.SetInHandFloatie(profile, Driver(r));
    StepFrames(1);
    engine::GameObject* copy = Driver(r)->currentFloatieInHand.get();
    ASSERT_NE(copy, nullptr);
    // Without the buoy component and the animator the copy is only a shape and does not react to
    // status changes or events as the worn floatie does.
    EXPECT_EQ(copy->GetComponent<Controller::TransportBuoy>(), nullptr);
    EXPECT_EQ(copy->GetComponent<engine::anim::Animator>(), nullptr);
    // The first child of FloatieInHand is the anchor; the copy takes over its local position and
    // scale.
    const engine::Transform* marker = Driver(r)->FloatieInHand->GetChild(0);
    EXPECT_EQ(copy->transform().localPosition(), marker->localPosition());
    EXPECT_EQ(copy->transform().localScale(), marker->localScale());

    // A missing anchor has to end in a logged error that names the model, even when the template
    // is empty as well.
    Driver(r)->FloatieInHand = nullptr;
    Driver(r)->SetFloatieInHand(engine::Template());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Floatie in hand reference is missing for : Character_Sunny(Clone)"));
}

class BotCardCheckTest : public TransportsTest {
protected:
    // Makes a racer into a bot with the given profile. The racer must come from
    // AddRacer<Controller::BotCharController>, because the cast below is unchecked. The bot shares
    // the profile object, so replaced cards are read through bot.Profile.
    BotController& Bot(const RacerParts& r, const std::shared_ptr<PlayerProfile>& profile) {
        Dress(r, profile);
        auto& bot = r.racer->gameObject().AddComponent<BotController>();
        bot.characterController = static_cast<Controller::BotCharController*>(r.racer);
        bot.Profile = profile;
        return bot;
    }
    // Searches the whole log for a piece of text, whatever the level. Lines from earlier steps of
    // a test count too, so a check for silence has to come before the first expected warning.
    bool Warned(std::string_view part) {
        for (const auto& line : log().Lines())
            if (line.text.find(part) != std::string::npos) return true;
        return false;
    }
    // The profile must hold a card of this type, since the result is used without a check.
    std::string CardOf(const BotController& bot, CardType type) { return bot.Profile->GetCard(type)->Settings().id; }
};

TEST_F(BotCardCheckTest, ABotNeverWearsThePlayersCards) {
    const std::vector<PlayerProfile::Card> selected{cards->GetCardData("character_1"), cards->GetCardData("floatie_1")};
    // The skin distribution could replace the character after the clash check, so it is switched
    // off to see the clash rules alone.
    FeatureManager::Configuration().BotSkinDistribution.Config().IsEnabled = false;

    // No card in common: unchanged and silent.
    RacerParts a = AddRacer<Controller::BotCharController>();
    BotController& clean = Bot(a, Profile("character_2", "floatie_2"));
    Controller::AITrasnportManager::ValidateBotProfile(clean, selected);
    EXPECT_EQ(CardOf(clean, CardType::Floatie), "floatie_2");
    EXPECT_FALSE(Warned("has invalid cards"));

    // Only the floatie clashes: a new floatie, the same model.
    RacerParts b = AddRacer<Controller::BotCharController>();
    BotController& floatie = Bot(b, Profile("character_2", "floatie_1"));
    // Remembers the model: a new floatie must not rebuild it, while a new character further down
    // must.
    Controller::HumanoidController* model = Driver(b);
    Controller::AITrasnportManager::ValidateBotProfile(floatie, selected);
    // The replacement is drawn at random, so the test can only say which card it must not be.
    EXPECT_NE(CardOf(floatie, CardType::Floatie), "floatie_1");
    EXPECT_EQ(Driver(b), model);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning,
                               "Bot Racer character_2 has invalid cards. Replaced 1 cards with random ones."));

    // The character clashes: a new model.
    RacerParts c = AddRacer<Controller::BotCharController>();
    BotController& character = Bot(c, Profile("character_1", "floatie_1"));
    model = Driver(c);
    Controller::AITrasnportManager::ValidateBotProfile(character, selected);
    EXPECT_NE(CardOf(character, CardType::Character), "character_1");
    EXPECT_NE(Driver(c), model);
    // Both cards clash, hence the count of 2. The warning names the character the bot had before
    // the replacement.
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning,
                               "Bot Racer character_1 has invalid cards. Replaced 2 cards with random ones."));
}

// The distribution runs after the clash check and has the last word: a forced look brings
// floatie_1 with it although the player has selected that card.
TEST_F(BotCardCheckTest, TheSkinDistributionForcesOneOfTheTwoBotCharacters) {
    FeatureManager::Configuration().BotSkinDistribution.Config().IsEnabled = true;
    const std::vector<PlayerProfile::Card> selected{cards->GetCardData("floatie_1")};
    struct Case {
        double v;
        const char* character;
        const char* floatie;
    };
    // A draw of 0.35 still gives the first look and 0.7 still the second, while 0.71 is past both.
    // The bot then keeps character_5, and a null floatie means that only the clash replacement
    // applies.
    for (const Case c : {Case{0.35, "character_1", "floatie_1"}, Case{0.7, "character_2", "floatie_1"},
                         Case{0.71, "character_5", nullptr}}) {
        SCOPED_TRACE(c.v);
        RacerParts r = AddRacer<Controller::BotCharController>();
        BotController& bot = Bot(r, Profile("character_5", "floatie_1"));
        // The clash replacement's draw, then the distribution's.
        engine::Random::Script({0.0, c.v});
        Controller::AITrasnportManager::ValidateBotProfile(bot, selected);
        // Ends the scripted draws, so the racer and cards of the next case do not depend on them.
        engine::Random::ClearScript();
        EXPECT_EQ(CardOf(bot, CardType::Character), c.character);
        if (c.floatie)
            EXPECT_EQ(CardOf(bot, CardType::Floatie), c.floatie);
        else
            EXPECT_NE(CardOf(bot, CardType::Floatie), "floatie_1");
        // Only the clashing floatie is counted; the character forced by the distribution does not
        // add to the number and is not the one named.
        EXPECT_TRUE(log().Contains(engine::LogLevel::Warning,
                                   "Bot Racer character_5 has invalid cards. Replaced 1 cards with random ones."));
    }
}

}  // namespace

namespace {

class TransportShopItemTest : public racers_testing::CourseFixture {};

// The item name doubles as the storage key, where 1 means unlocked. The two None items are open
// although 0 is stored for them.
TEST_F(TransportShopItemTest, ItemsUnlockUnderTheirNameAndTheNoneItemsAreAlwaysOpen) {
    struct Case {
        const char* name;
        int stored;
        bool unlocked;
    };
    for (const Case c : {Case{"Buoys_None", 0, true}, Case{"Glider_None", 0, true}, Case{"Buoy_Duck", 0, false},
                         Case{"Buoy_Ring", 1, true}}) {
        SCOPED_TRACE(c.name);
        // Stored before the item becomes active, because the item reads its state at that moment.
        engine::storage::KeyValueStore::SetInt(c.name, c.stored);
        engine::GameObject& go = CreateObject(c.name);
        // Inactive until the name, lock image and toggle are set. The checks follow the activation
        // directly, with no frame step.
        go.SetActive(false);
        auto& item = go.AddComponent<TransportShopItem>();
        item.itemName = c.name;
        item.lockedImage = &CreateObject("Lock", &go.transform());
        item._toggle = &CreateObject("Toggle", &go.transform()).AddComponent<engine::ui::Toggle>();
        go.SetActive(true);
        EXPECT_EQ(item.isBuyed, c.unlocked);
        EXPECT_EQ(item.lockedImage->activeSelf(), !c.unlocked);
        EXPECT_EQ(item._toggle->interactable(), c.unlocked);
        if (!c.unlocked) {
            // Unlocking writes 1 under the item's name, marks it as bought and also selects it by
            // switching its toggle on.
            item.Unlock();
            EXPECT_EQ(engine::storage::KeyValueStore::GetInt(c.name), 1);
            EXPECT_TRUE(item.isBuyed);
            EXPECT_TRUE(item._toggle->isOn());
        }
    }
}

}  // namespace
