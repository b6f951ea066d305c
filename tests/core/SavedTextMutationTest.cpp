/*
 * Feeds damaged JSON to the managers that load saved state and checks that no text is silently
 * lost. Each round puts four mutated texts into an emptied store, starts a new world with both
 * managers, and compares what they hold with a direct parse of the same text. A text that parses
 * must equal the held record, and one that does not must still be found under its unreadable key.
 * The race record goes through DataManager and is checked apart from the three records of
 * PlayerDataManager.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StoredStateFixture.h"
#include "collection/PlayerChestsState.h"
#include "core/data/DataManager.h"
#include "core/data/FirstLaunchData.h"
#include "core/data/PlayerDataManager.h"
#include "platform/json/Json.h"
#include "platform/runtime/testing/Mutator.h"
#include "platform/storage/StoredValue.h"
#include "shop/AdsData.h"

using Data::PlayerDataManager;
using engine::json::Json;
using engine::storage::StoredValue;
using engine::testing::Mutator;
using Trevant::Features::FirstLaunch::FirstLaunchData;

namespace {

class SavedTextMutationTest : public StoredStateTest {
protected:
    // The marker keeps a missing key distinct from a stored empty string.
    std::string Text(const std::string& key) {
        const auto value = store->Read(key);
        return value ? value->stringValue : "<absent>";
    }
    // The record the manager holds came from `text`, or `text` is kept under the unreadable key.
    template <class T>
    void ExpectReadOrKept(PlayerDataManager& manager, const std::string& name, const std::string& text) {
        const T& held = manager.Get<T>();
        T back;
        ASSERT_TRUE(Json::FromJson(Json::ToJson(held), back));
        EXPECT_EQ(Json::ToJson(back), Json::ToJson(held)) << name << " writes back as it reads";
        T fromText;
        // A text counts as readable only if it both fills the record and validates as JSON. An
        // empty text that fails this is exempt, since it holds nothing to keep.
        if (Json::FromJson(text, fromText).Ok() && engine::json::Json::Validate(text).ok) {
            EXPECT_EQ(Json::ToJson(held), Json::ToJson(fromText)) << name;
        } else if (!text.empty()) {
            EXPECT_EQ(Text("Brimtoll_Unreadable_" + name), text) << name << " was lost";
        }
    }
};

// Damaged saved texts: every start reads them without crashing, keeps every text it cannot read,
// and holds records that write back as they read.
TEST_F(SavedTextMutationTest, DamagedSavedTextsAreReadOrKept) {
    // Nesting 100,000 levels deep shows whether the reader survives input that could exhaust the
    // stack of a recursive parser.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Some starting texts are already extreme: 1e39 is above the largest float, about 3.4e38, and
    // 4294967301 is 2^32 + 5, which would become 5 if cut to 32 bits.
    Mutator mutator(17, {R"({"IsInterGradePeriodOver":true,"FirstOpenCheck":true,"TimeWithoutInters":12.5})",
                         R"({"TimeWithoutInters":1e39})", R"({"IsFirstLaunch":false})",
                         R"({"CurrentChestIndex":2,"ChestsJsonData":["{\"a\":1}","b"],"HasReceivedInitialChest":true})",
                         R"({"RaceNum":9,"LastGeneratedRaceNum":8,"LastSavedColor":1,"lastSavedScene":[3,1]})",
                         R"({"RaceNum":4294967301,"lastSavedScene":null})", "{\"lastSavedScene\":" + deep + "}"});
    const int rounds = Mutator::Rounds(20, 60);
    for (int i = 0; i < rounds; ++i) {
        const std::string ads = mutator.Next();
        const std::string first = mutator.Next();
        const std::string chests = mutator.Next();
        const std::string race = mutator.Next();
        // Cut to 100 characters each, because the nested text alone is over 200,000 long.
        SCOPED_TRACE(ads.substr(0, 100) + " | " + first.substr(0, 100) + " | " + chests.substr(0, 100) + " | " +
                     race.substr(0, 100));
        // Emptying the store first matters: an unreadable text kept by an earlier round could
        // otherwise satisfy this round's check.
        store->DeleteAll();
        store->Prefill("Brimtoll_AdsData", StoredValue::String(ads));
        store->Prefill("Brimtoll_FirstLaunchData", StoredValue::String(first));
        store->Prefill("Brimtoll_PlayerChestsState", StoredValue::String(chests));
        store->Prefill("RaceSettings", StoredValue::String(race));
        // The new world comes after the store is filled and before the managers are created, so
        // they load this round's texts and not state from the last one.
        ResetWorld();
        // Remembers where this start's log begins, so a refusal from an earlier round is not
        // counted again.
        const std::size_t lines = log().Lines().size();
        CreateObject("Data").AddComponent<DataManager>();
        PlayerDataManager& manager = CreateObject("PlayerData").AddComponent<PlayerDataManager>();

        ExpectReadOrKept<AdsData>(manager, "AdsData", ads);
        ExpectReadOrKept<FirstLaunchData>(manager, "FirstLaunchData", first);
        ExpectReadOrKept<PlayerChestsState>(manager, "PlayerChestsState", chests);
        RaceSettings back;
        // The stored race text must parse right after the start, even when the input was damaged,
        // so the manager has to have written a readable record back by then.
        ASSERT_TRUE(Json::FromJson(Text("RaceSettings"), back));
        EXPECT_EQ(Json::ToJson(back), Json::ToJson(DataManager::GetRaceSettings()));
        // For the race record the log line decides whether the text was refused; the other records
        // are judged by parsing the text again.
        bool refused = false;
        for (std::size_t k = lines; k < log().Lines().size(); ++k) {
            refused |= log().Lines()[k].text.starts_with("DataManager: the stored race record could not be read");
        }
        if (refused) {
            // Here the kept copy is named by a suffix on the key, unlike the prefix used for the
            // other records.
            EXPECT_EQ(Text("RaceSettings_Unreadable"), race) << "the race record was lost";
        }
    }
}

}  // namespace
