/*
 * Checks how a profile is drawn on a view and how a player's picture is replaced through the
 * gallery and the cropper. The base fixture builds a profile generator and a view with its parts
 * wired by hand, and the derived one adds a picker and its badge. Whether the flag or the league
 * badge shows depends on the flow configuration, which a test can swap midway. In the picker tests
 * the test itself plays the user, answering the gallery and then finishing or cancelling the crop.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/ftue/FlowController.h"
#include "platform/device/Gallery.h"
#include "platform/device/ImageCropper.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "race/PlayerProfileGenerator.h"
#include "race/ProfileAssets.h"
#include "screens/PlayerProfilePicker.h"
#include "screens/ProfileView.h"

namespace {

using Trevant::Features::FTUE::Feature;
using Trevant::Features::FTUE::FlowConfiguration;
using Trevant::Features::FTUE::FlowController;

// Holds one view per test. The widget pointers can be set to null afterwards, which is how the
// absent parts are tested.
class ProfileViewTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        // Switched to memory before any component exists, so a picture flag stored by one run
        // cannot change the next.
        engine::storage::KeyValueStore::UseInMemory();
        generator = &CreateObject("PlayerProfileGenerator").AddComponent<PlayerProfileGenerator>();
        // Called by hand before the tests ask the generator for countries, pictures and the
        // default flag.
        generator->LoadDesignerData();
        engine::GameObject& root = CreateObject("Profile");
        root.AddComponent<engine::ui::RectTransform>();
        view = &root.AddComponent<ProfileView>();
        view->profileImage = &Child<engine::ui::Image>(root, "Picture");
        view->flagImage = &Child<engine::ui::Image>(root, "Flag");
        view->leagueImage = &Child<engine::ui::Image>(root, "League");
        view->nameText = &Child<engine::ui::TextLabel>(root, "Name");
    }

    // Makes a child object with a RectTransform and then the wanted component, and returns that
    // component so it can be assigned straight to a field.
    template <class T>
    T& Child(engine::GameObject& parent, const char* name) {
        engine::GameObject& object = CreateObject(name, &parent.transform());
        object.AddComponent<engine::ui::RectTransform>();
        return object.AddComponent<T>();
    }

    // Installs a flow with a single entry that holds either Leagues or None. It can be called
    // again in the same test to unlock what was locked.
    void Leagues(bool unlocked) {
        auto flow = std::make_shared<FlowConfiguration>();
        flow->FlowLevels = {{-1000, unlocked ? Feature::Leagues : Feature::None}};
        FlowController* controller = FlowController::Instance();
        // The first call finds no controller and creates one; later calls reuse it and just
        // replace its configuration.
        if (!controller) controller = &CreateObject("Flow").AddComponent<FlowController>();
        controller->SetFlowConfiguration(flow);
    }

    PlayerProfileGenerator* generator = nullptr;
    ProfileView* view = nullptr;
};

TEST_F(ProfileViewTest, NamePictureAndFlagOrLeagueBadge) {
    Leagues(false);
    const CountryData* france = generator->GetCountryData("FR");
    ASSERT_NE(france, nullptr);
    const auto picture = generator->_picturesPool.GetPictureByIndex(0);
    PlayerProfile opponent("Marlin", france, picture);
    const auto badge = profile_assets::NamedSprite("league_badge_old");
    // The badge is given a known sprite beforehand, so the check after SetProfile can tell an
    // untouched badge from a rewritten one.
    view->leagueImage->SetSprite(badge);
    view->SetProfile(&opponent, false);
    EXPECT_EQ(view->nameText->text(), "Marlin");
    EXPECT_EQ(view->profileImage->sprite(), picture);
    EXPECT_TRUE(view->flagImage->gameObject().activeSelf());
    EXPECT_EQ(view->flagImage->sprite(), france->Flag);
    EXPECT_EQ(view->leagueImage->sprite(), badge) << "locked leagues leave the badge as it was";

    // A profile without country or picture is still drawn: the name changes and the flag falls
    // back.
    PlayerProfile stateless("Nobody", nullptr, nullptr);
    view->SetProfile(&stateless, false);
    EXPECT_EQ(view->flagImage->sprite(), generator->_dataStorage.DefaultFlag) << "no country: the default flag";

    view->SetProfile(nullptr, false);
    EXPECT_EQ(view->nameText->text(), "Nobody") << "no profile changes nothing";

    // The new configuration takes effect at the next SetProfile, which swaps the flag for the
    // league badge for the same opponent.
    Leagues(true);
    view->SetProfile(&opponent, false);
    EXPECT_FALSE(view->flagImage->gameObject().activeSelf());
    EXPECT_TRUE(view->leagueImage->gameObject().activeSelf());

    // These two calls override what SetProfile chose, so flag and badge can be shown or hidden
    // independently.
    view->EnableFlagImage(true);
    EXPECT_TRUE(view->flagImage->gameObject().activeSelf());
    view->EnableLeagueImage(false);
    EXPECT_FALSE(view->leagueImage->gameObject().activeSelf());
}

TEST_F(ProfileViewTest, AbsentPartsAreSkipped) {
    // Leagues are unlocked so that SetProfile has a reason to reach for the missing badge. The
    // name is checked at the end to show that the null parts did not stop the rest of the update.
    Leagues(true);
    view->profileImage = nullptr;
    view->flagImage = nullptr;
    view->leagueImage = nullptr;
    PlayerProfile opponent("Finn", nullptr, nullptr);
    view->SetProfile(&opponent, true);
    view->EnableFlagImage(true);
    view->EnableLeagueImage(true);
    EXPECT_EQ(view->nameText->text(), "Finn");
}

// Derives from the view fixture to reuse its generator and Child.
class PlayerProfilePickerTest : public ProfileViewTest {
protected:
    // The fields are filled before the frame is stepped, so the picker's first frame already sees
    // them when it decides on the badge. A second call builds another picker, and picker and plus
    // then point to the new one.
    void MakePicker(bool enabled) {
        engine::GameObject& root = CreateObject("Picker");
        root.AddComponent<engine::ui::RectTransform>();
        picker = &root.AddComponent<PlayerProfilePicker>();
        picker->EnableImagePicker = enabled;
        picker->profilePicture = &Child<engine::ui::Image>(root, "Picture");
        picker->profilePicture->SetSprite(generator->GetAnonymPicture());
        plus = &CreateObject("Plus", &root.transform());
        picker->plus = plus;
        StepFrames(1);
    }
    // Saves a small picture of one uniform value: 16 x 16 pixels of 4 bytes make 1024 bytes. The
    // path is fixed, so a second call overwrites the first file. EXPECT is used because ASSERT
    // cannot appear in a function that returns a value.
    std::string WritePicture() {
        engine::device::Image image;
        image.width = 16;
        image.height = 16;
        image.pixels.assign(16 * 16 * 4, 90);
        const std::string path = (std::filesystem::temp_directory_path() / "sd_picker_pick.png").string();
        EXPECT_TRUE(image.SavePng(path));
        return path;
    }
    engine::device::Gallery& gallery() { return world().Service<engine::device::Gallery>(); }
    engine::device::ImageCropper& cropper() { return world().Service<engine::device::ImageCropper>(); }

    PlayerProfilePicker* picker = nullptr;
    engine::GameObject* plus = nullptr;
};

TEST_F(PlayerProfilePickerTest, TheBadgeInvitesTheFirstPick) {
    MakePicker(true);
    EXPECT_TRUE(plus->activeSelf());
    picker->PickProfilePicture();
    ASSERT_TRUE(gallery().IsBusy());
    picker->PickProfilePicture();  // a second tap while the gallery is open
    // Two calls leave one request, so a tap while the gallery is busy is dropped and not queued.
    EXPECT_EQ(gallery().Requests().size(), 1u);
    ASSERT_TRUE(gallery().AnswerPick(WritePicture()));
    // A crop cancelled: the anonymous picture stays and so does the badge, but the flag is stored.
    ASSERT_TRUE(cropper().Cancel());
    EXPECT_TRUE(plus->activeSelf());
    // The flag is stored although the crop was cancelled. The visible badge stays for now, but a
    // picker created later would start without it.
    EXPECT_EQ(engine::storage::KeyValueStore::GetInt(PlayerProfilePicker::PictureProfileUsed), 1);

    picker->PickProfilePicture();
    ASSERT_TRUE(gallery().AnswerPick(WritePicture()));
    // The crop covers the full 16 x 16 picture. Completing it is what replaces the sprite and
    // hides the badge.
    ASSERT_TRUE(cropper().Finish(0, 0, 16, 16));
    EXPECT_FALSE(plus->activeSelf());
    EXPECT_NE(picker->profilePicture->sprite(), generator->GetAnonymPicture());
}

TEST_F(PlayerProfilePickerTest, TheBadgeStartsHiddenOnceUsedOrWhenPickingIsOff) {
    // Written before the picker is made, because the stored flag is read as it starts.
    engine::storage::KeyValueStore::SetInt(PlayerProfilePicker::PictureProfileUsed, 1);
    MakePicker(true);
    EXPECT_FALSE(plus->activeSelf());
    // Reset to 0 so that the second hidden badge can be explained only by picking being off.
    engine::storage::KeyValueStore::SetInt(PlayerProfilePicker::PictureProfileUsed, 0);
    MakePicker(false);
    EXPECT_FALSE(plus->activeSelf());
    // With picking off the call returns without opening the gallery.
    picker->PickProfilePicture();
    EXPECT_FALSE(gallery().IsBusy());
}

}  // namespace
