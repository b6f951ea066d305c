/*
 * Tests how racer profiles come about: names and avatars drawn at random from pools, the player's
 * own profile, the country looked up from a web service and an avatar picked in the gallery. Three
 * fixtures build on each other: the first supplies a generator with designer data, the second a
 * country provider and a profile view, the third a picture file and the gallery and cropper
 * services. Storage is in memory and the web and device answers are scripted, so a case sets an
 * answer up, steps frames and reads the outcome from profile, log or store.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "core/data/DataManager.h"
#include "platform/device/Gallery.h"
#include "platform/device/ImageCropper.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/system/Base64.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/web/WebClient.h"
#include "race/CountryCodeProvider.h"
#include "race/GeneratePseudoExample.h"
#include "race/GameManager.h"
#include "race/PlayerProfileGenerator.h"
#include "race/PlayerProfileView.h"
#include "race/ProfileAssets.h"

namespace {

using engine::LogLevel;
using Kelmor::Pattern::Random::RandomizePseudo;

class PlayerProfilesTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        // Comes before the generator exists, so that whatever it reads or writes goes to memory
        // and no case touches the real store.
        engine::storage::KeyValueStore::UseInMemory();
        engine::Random::InitState(7);
        generator = &CreateObject("PlayerProfileGenerator").AddComponent<PlayerProfileGenerator>();
        generator->LoadDesignerData();
    }

    // A pool of `count` pictures named "p0".. and the anonymous avatar.
    void UsePictures(int count) {
        // Built apart and assigned whole over the designer pool, so picks and tries counted before
        // do not carry over. The anonymous sprite is replaced too: compare with
        // GetAnonymPicture(), not with a sprite fetched earlier.
        PicturesPool pool;
        pool._pictureAnonym = profile_assets::NamedSprite("anonymous");
        for (int i = 0; i < count; ++i) pool._pictures.push_back(profile_assets::NamedSprite("p" + std::to_string(i)));
        generator->_picturesPool = pool;
    }

    // A line of the log starting with `prefix`.
    bool Logged(std::string_view prefix) {
        // With position 0, rfind can match at the start of the line and nowhere else, so a prefix
        // occurring later in the text does not count.
        for (const auto& line : log().Lines())
            if (line.text.rfind(prefix, 0) == 0) return true;
        return false;
    }

    PlayerProfileGenerator* generator = nullptr;
};

TEST_F(PlayerProfilesTest, DesignerFilesLoad) {
    // The next test draws fifteen distinct names from this same pool, which needs at least that
    // many entries.
    EXPECT_GE(generator->_namesPool.Strings().size(), 15u);
    ASSERT_TRUE(generator->GetAnonymPicture());
    EXPECT_EQ(generator->GetAnonymPicture()->name(), "avatar_anonymous");
    EXPECT_FALSE(generator->_picturesPool._pictures.empty());
    ASSERT_TRUE(generator->_dataStorage.DefaultFlag);
    const CountryData* us = generator->GetCountryData("us");
    ASSERT_NE(us, nullptr) << "codes match ignoring case";
    EXPECT_EQ(us->Code, "US");
    EXPECT_EQ(log().ErrorCount(), 0u);
}

TEST_F(PlayerProfilesTest, FifteenRandomProfilesHaveDistinctNamesAndThreeAnonymousAvatars) {
    // The last picture is not drawn, which leaves 29 for 15 profiles. The pool cannot run dry
    // within one draw, so an anonymous avatar counted below was assigned on purpose.
    UsePictures(30);
    // One seed could pass by luck; the bounds below have to hold for twenty different sequences.
    for (int seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        const auto profiles = PlayerProfileGenerator::GetRandomProfiles(15);
        ASSERT_EQ(profiles.size(), 15u);
        std::set<std::string> names;
        int anonymous = 0;
        for (const auto& p : profiles) {
            names.insert(p->Name);
            if (p->Picture == generator->GetAnonymPicture()) ++anonymous;
            ASSERT_TRUE(p->Country) << "every designer country is randomizable";
        }
        EXPECT_EQ(names.size(), 15u);
        EXPECT_GE(anonymous, 1);
        EXPECT_LE(anonymous, 3);
        EXPECT_NE(profiles.back()->Picture, generator->GetAnonymPicture()) << "seed " << seed;
    }
    // Four profiles: nobody is forced to the anonymous avatar.
    const auto four = PlayerProfileGenerator::GetRandomProfiles(4);
    for (const auto& p : four) EXPECT_NE(p->Picture, generator->GetAnonymPicture());
}

TEST_F(PlayerProfilesTest, PicturePoolFallsBackToTheAnonymousAvatarOnlyWhenUsedUp) {
    // Of p0 to p5 the last is not drawn, which leaves five pictures. Six draws outnumber them, so
    // the sixth cannot be a new picture.
    UsePictures(6);
    PicturesPool& pool = generator->_picturesPool;
    std::set<std::string> handedOut;
    for (int i = 0; i < 6; ++i) {
        const auto picture = pool.GetRandomPicture(false);
        ASSERT_TRUE(picture);
        EXPECT_NE(picture->name(), "p5") << "the last picture is never drawn";
        handedOut.insert(picture->name());
    }
    // The argument decides what a used-up pool gives: true asks for the anonymous avatar, false
    // for a picture that was handed out before.
    EXPECT_EQ(pool.GetRandomPicture(true), pool.GetAnonymPicture());
    EXPECT_EQ(pool.tries, 5);
    const auto again = pool.GetRandomPicture(false);
    ASSERT_TRUE(again);
    EXPECT_TRUE(handedOut.count(again->name()));
    pool.ClearPick();
    EXPECT_TRUE(pool.picked.empty());
    EXPECT_EQ(pool.tries, 0);
}

TEST_F(PlayerProfilesTest, NameDraws) {
    PseudoPool pool;
    pool.name = "TenNames";
    // Lengths run from 1 to 5 so that each bound cuts at a known place: a minimum of 1 drops just
    // "A", and 2 with 4 leaves Cyd, Gus, Hal and Ivy.
    pool._strings = {"A", "Bo", "Cyd", "Dana", "Ellis", "Fo", "Gus", "Hal", "Ivy", "Jo"};
    // Twelve names out of ten cannot be distinct, so the request for no duplicates is given up
    // with a log line instead of returning a shorter list.
    const auto twelve = RandomizePseudo::GetRandomPseudos(&pool, 12, false, 1, -1);
    EXPECT_TRUE(log().Contains("Not enough element in TenNames to have no duplicate"));
    ASSERT_EQ(twelve.size(), 12u);
    for (const auto& n : twelve) EXPECT_NE(n, "A") << "the duplicate path applies the length bounds";
    // Ten distinct names from a pool of ten must include "A", although a minimum of 1 rules it
    // out: without duplicates the length bounds do not apply.
    const auto ten = RandomizePseudo::GetRandomPseudos(&pool, 10, false, 1, -1);
    EXPECT_EQ(std::set<std::string>(ten.begin(), ten.end()).size(), 10u);

    EXPECT_EQ(pool.GetRandomString(5, 3), "");
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "Error string size asked with min:5 max:3 return empty"));
    // A maximum of -1 means no upper bound. It is not taken for a maximum below the minimum, which
    // is why 9 with -1 further down logs an empty selection and not the size error of 5 with 3.
    for (int i = 0; i < 50; ++i) EXPECT_NE(pool.GetRandomString(1, -1), "A");
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(pool.GetRandomString(2, 4).size(), 3u) << "both bounds exclusive";
    EXPECT_EQ(pool.GetRandomString(9, -1), "");
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "No string selection found with min:9 max:-1 return empty"));
    EXPECT_TRUE(RandomizePseudo::GetRandomPseudos(nullptr, 3, true, 1, -1).empty());
    EXPECT_TRUE(RandomizePseudo::GetRandomPseudos(&pool, 0, true, 1, -1).empty());
}

TEST_F(PlayerProfilesTest, DemonstrationDrawsTenNames) {
    engine::GameObject& object = CreateObject("Demo");
    auto& demo = object.AddComponent<Kelmor::Pattern::Random::Demo::GeneratePseudoExample>();
    // Set before the first frame is stepped, since the names are expected to be drawn by the end
    // of it.
    demo.pseudosPool = generator->_namesPool;
    StepFrames(1);
    ASSERT_EQ(demo.names.size(), 10u);
    for (const auto& n : demo.names) EXPECT_TRUE(log().Contains(LogLevel::Info, n));
}

TEST_F(PlayerProfilesTest, PlayerProfileIsMadeOnceAndRenamedAfterwards) {
    // The player's profile exists once the first frame has run; reading it earlier is not covered
    // here.
    StepFrames(1);
    const auto profile = PlayerProfileGenerator::playerProfile.get();
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->Name, DataManager::GetNickName());
    ASSERT_TRUE(profile->Country);
    EXPECT_EQ(profile->Country->Code, "US");
    EXPECT_EQ(profile->Picture, generator->GetAnonymPicture()) << "nothing stored yet";
    int updates = 0;
    auto subscription = profile->Updated.Subscribe([&](PlayerProfile&) { ++updates; });
    // Gives back the same object, so whoever holds the profile sees the new name and hears of it
    // through Updated.
    EXPECT_EQ(PlayerProfileGenerator::GetProfile("Renamed", "FR"), profile);
    EXPECT_EQ(profile->Name, "Renamed");
    EXPECT_EQ(profile->Country->Code, "US") << "a later call only renames";
    EXPECT_EQ(updates, 1);
}

TEST_F(PlayerProfilesTest, StoredPictureThatDoesNotDecodeKeepsTheAnonymousAvatar) {
    // Valid Base64 around bytes that are no image: the text decodes and the picture does not. The
    // "%%%" below already fails at the Base64 step.
    engine::storage::KeyValueStore::SetString(PlayerProfileGenerator::playerProfilePicturePath,
                                             engine::system::Base64::EncodeText("not a picture"));
    EXPECT_EQ(generator->GetPlayerProfilePicture(), generator->GetAnonymPicture());
    // A failed read counts as loaded as well, so the flag has to be cleared by hand before the
    // second stored value is looked at.
    EXPECT_TRUE(generator->isLoaded);
    engine::storage::KeyValueStore::SetString(PlayerProfileGenerator::playerProfilePicturePath, "%%%");
    generator->isLoaded = false;
    EXPECT_EQ(generator->GetPlayerProfilePicture(), generator->GetAnonymPicture());
    EXPECT_EQ(log().ErrorCount(), 0u);
}

// The geolocation lookup: the address is a setting; without one no request is made.
class CountryLookupTest : public PlayerProfilesTest {
protected:
    void SetUp() override {
        PlayerProfilesTest::SetUp();
        provider = &CreateObject("CountryCodeProvider").AddComponent<CountryCodeProvider>();
        // Answers can come just from the script; a request nobody scripted does not reach a real
        // network.
        web().SetNetworkAccess(false);
        engine::GameObject& object = CreateObject("ProfileView");
        object.AddComponent<engine::ui::RectTransform>();
        picture = &object.AddComponent<engine::ui::Image>();
        view = &object.AddComponent<PlayerProfileView>();
        // Wired before any frame is stepped, because the view starts its work in its first frame.
        view->_picture = picture;
    }

    // Looked up at each call instead of being kept, because one test resets the world between its
    // cases.
    engine::web::WebClient& web() { return world().Service<engine::web::WebClient>(); }

    // Call this before CountryShown(): the request goes out while the frames are stepped, and
    // address and script must both be in place by then.
    void Answer(engine::web::ScriptedResponse response) {
        provider->SetIpApiUrl(kUrl);
        web().Script(kUrl, std::move(response));
    }
    // The view's first frame and the answer a frame later.
    std::optional<CountryData> CountryShown() {
        StepFrames(3);
        // An empty result stands for a view without a profile as well as for a profile without a
        // country.
        return view->Profile() ? view->Profile()->Country : std::nullopt;
    }

    // The .test domain is reserved for testing, so this name belongs to no real host.
    static constexpr const char* kUrl = "https://geo.example.test/json";
    CountryCodeProvider* provider = nullptr;
    PlayerProfileView* view = nullptr;
    engine::ui::Image* picture = nullptr;
};

TEST_F(CountryLookupTest, WithoutAnAddressTheLookupIsSkipped) {
    const auto country = CountryShown();
    EXPECT_TRUE(web().RequestLog().empty());
    EXPECT_TRUE(Logged("CountryCodeProvider: no geolocation address set"));
    ASSERT_TRUE(country);
    EXPECT_EQ(country->Code, "US");
    EXPECT_EQ(picture->sprite(), generator->GetAnonymPicture());
}

TEST_F(CountryLookupTest, AnswersOfTheService) {
    // No usable answer (refused, HTTP error, empty or unreadable body) ends in the default "US".
    // An answer that parses but has no code field leaves the profile without a country.
    struct Case {
        const char* label;
        engine::web::ScriptedResponse response;
        const char* code;  // nullptr: no country
        // Beginning of the expected log line, as the rest varies; nullptr leaves the log
        // unchecked.
        const char* logged;
    };
    engine::web::ScriptedResponse refused;
    refused.connectionError = true;
    engine::web::ScriptedResponse notFound;
    notFound.status = 404;
    const Case cases[] = {
        {"a code", {200, {}, R"({"country":"France","countryCode":"FR"})"}, "FR", nullptr},
        {"no code field", {200, {}, R"({"country":"France"})"}, nullptr, "Failed to find Country Data with code: "},
        {"empty body", {200, {}, ""}, "US", nullptr},
        {"unreadable", {200, {}, "{oops"}, "US", "Error parsing country code ["},
        {"refused", refused, "US", "Request error [https://geo.example.test/json, "},
        {"http error", notFound, "US", "Request error [https://geo.example.test/json, "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The test's own SetUp has already run once. Each case starts over with a new world, so
        // the request log below counts this case's request alone.
        ResetWorld();
        SetUp();
        Answer(c.response);
        const auto country = CountryShown();
        // One request even when it fails: nothing is retried within the frames stepped.
        EXPECT_EQ(web().RequestLog().size(), 1u);
        if (c.code) {
            ASSERT_TRUE(country);
            EXPECT_EQ(country->Code, c.code);
        } else {
            EXPECT_FALSE(country);
        }
        if (c.logged) {
            EXPECT_TRUE(Logged(c.logged));
        }
    }
}

// Picking a picture in the gallery and cropping it.
class PicturePickTest : public CountryLookupTest {
protected:
    // A 40 x 30 PNG in the temporary folder, named after the test: the cases run side by side in
    // processes of their own. Its path.
    std::string WritePicture() {
        engine::device::Image image;
        image.width = 40;
        image.height = 30;
        image.pixels.assign(40 * 30 * 4, 200);
        const std::string name = std::string("sd_profile_pick_") +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png";
        const std::string path = (std::filesystem::temp_directory_path() / name).string();
        EXPECT_TRUE(image.SavePng(path));
        return path;
    }
    engine::device::Gallery& gallery() { return world().Service<engine::device::Gallery>(); }
    engine::device::ImageCropper& cropper() { return world().Service<engine::device::ImageCropper>(); }
};

TEST_F(PicturePickTest, ACroppedPictureIsStoredShownAndReadNextRun) {
    // Makes the player's profile, whose picture is compared at the end of the pick.
    StepFrames(1);
    std::shared_ptr<engine::render::Sprite> changed;
    auto subscription = PlayerProfileGenerator::OnPictureChanged->Subscribe([&](auto sprite) { changed = sprite; });
    // Just opens the gallery request. The rest of the path runs as the gallery and then the
    // cropper are answered.
    generator->GetPickedImage(picture, true);
    ASSERT_TRUE(gallery().IsBusy());
    ASSERT_EQ(gallery().Requests().back().mimeType, "image/*");
    ASSERT_TRUE(gallery().AnswerPick(WritePicture()));
    ASSERT_TRUE(cropper().IsOpen());
    EXPECT_TRUE(cropper().Options().ovalSelection);
    EXPECT_EQ(cropper().Options().aspectRatio, 1.0f);
    // A 30 x 30 square out of the 40 x 30 picture, 5 pixels in from the side: 5 + 30 = 35 still
    // fits the width of 40.
    ASSERT_TRUE(cropper().Finish(5, 0, 30, 30));
    ASSERT_TRUE(changed);
    EXPECT_EQ(picture->sprite(), changed);
    EXPECT_EQ(PlayerProfileGenerator::playerProfile.get()->Picture, changed);

    const std::string stored = engine::storage::KeyValueStore::GetString(PlayerProfileGenerator::playerProfilePicturePath);
    std::vector<std::uint8_t> png;
    ASSERT_TRUE(engine::system::Base64::TryDecode(stored, png));
    // The size of 2 x 2 is a placeholder that loading replaces, so the 512 below comes from the
    // stored picture, scaled up from the 30 pixel crop.
    auto texture = engine::render::Texture2D::Create(2, 2);
    ASSERT_TRUE(texture->LoadImage(png));
    EXPECT_EQ(texture->width(), 512);
    EXPECT_EQ(texture->height(), 512);

    // The next run reads it once.
    generator->isLoaded = false;
    // Flag and sprite are both cleared to imitate a new start; the picture read next then has to
    // come from the store.
    generator->profilePicture = nullptr;
    const auto read = generator->GetPlayerProfilePicture();
    ASSERT_TRUE(read);
    EXPECT_NE(read, generator->GetAnonymPicture());
    EXPECT_EQ(read->rect().width, 512.0f);
}

TEST_F(PicturePickTest, ACancelShowsTheAnonymousAvatarAndARunningRaceOpensNoCropper) {
    StepFrames(1);
    generator->GetPickedImage(picture, true);
    ASSERT_TRUE(gallery().AnswerPick(WritePicture()));
    ASSERT_TRUE(cropper().Cancel());
    EXPECT_EQ(picture->sprite(), generator->GetAnonymPicture());
    EXPECT_FALSE(engine::storage::KeyValueStore::HasKey(PlayerProfileGenerator::playerProfilePicturePath));

    // Shared by the whole game and not part of this test's world, so it is put back below. Left
    // set, it would also keep the cropper closed for the missing file, and that check would prove
    // nothing.
    GameManager::GameStarted.get() = true;
    generator->GetPickedImage(picture, true);
    ASSERT_TRUE(gallery().AnswerPick(WritePicture()));
    EXPECT_FALSE(cropper().IsOpen());
    GameManager::GameStarted.get() = false;

    generator->GetPickedImage(picture, true);
    ASSERT_TRUE(gallery().AnswerPick(std::string("/nonexistent/picture.png")));
    EXPECT_TRUE(log().Contains("Couldn't load texture from /nonexistent/picture.png"));
    EXPECT_FALSE(cropper().IsOpen());
}

}  // namespace
