/*
 * Checks how DataManager moves player settings between its static state and the key-value store.
 * Tests prefill raw stored values, trigger loading either by adding the component or by calling a
 * static getter, and then read the keys back as text. The race record is compared as exact JSON,
 * so field names, field order and the absence of spaces are all fixed by these tests. Since the
 * state is static, ResetWorld has to come before a test switches to another store.
 */
#include <string>

#include <gtest/gtest.h>

#include "StoredStateFixture.h"
#include "core/audio/AudioManager.h"
#include "core/data/DataManager.h"
#include "platform/storage/StoredValue.h"

using engine::storage::StoredValue;

namespace {

// The manager's state is static and loaded once per world.
class DataManagerTest : public StoredStateTest {
protected:
    DataManager& Create() { return CreateObject("Data").AddComponent<DataManager>(); }
    // The marker keeps a missing key apart from a stored empty string, which the nickname test
    // relies on.
    std::string Text(const char* key) {
        const auto value = store->Read(key);
        return value ? value->stringValue : "<absent>";
    }
};

TEST_F(DataManagerTest, FirstStartWritesTheDefaults) {
    Create();
    EXPECT_EQ(Text("NickName"), "Player");
    EXPECT_EQ(DataManager::GetNickName(), "Player");
    EXPECT_EQ(Text("RaceSettings"), "{\"RaceNum\":0,\"LastGeneratedRaceNum\":-1,\"LastSavedColor\":-1,\"lastSavedScene\":[]}");
    EXPECT_TRUE(DataManager::IsSFXActive());
    EXPECT_TRUE(DataManager::IsMusicActive());
    EXPECT_TRUE(DataManager::IsHapticActive());
    EXPECT_TRUE(DataManager::IsNotificationActive());
    // The coin count is -1 on a first start, not 0.
    EXPECT_EQ(DataManager::GetCoins(), -1);
}

TEST_F(DataManagerTest, RaceRecordIsStoredAsExactJson) {
    RaceSettings& record = DataManager::GetRaceSettings();
    EXPECT_EQ(&record, &DataManager::GetRaceSettings()) << "one record, changed in place";
    record.RaceNum = 4;
    record.LastGeneratedRaceNum = 3;
    record.LastSavedColor = 2;
    record.lastSavedScene = {5, 1, 7};
    // The record is a reference to the manager's own object, so the setter is handed the very
    // object it already holds and must still write it out.
    DataManager::SetRaceSettings(record);
    EXPECT_EQ(Text("RaceSettings"), "{\"RaceNum\":4,\"LastGeneratedRaceNum\":3,\"LastSavedColor\":2,\"lastSavedScene\":[5,1,7]}");
}

TEST_F(DataManagerTest, StoredRecordWithoutSceneListGetsAnEmptyOne) {
    // Two fields are missing and the list is null. The missing ones take their default of -1, the
    // null becomes an empty list, and the completed record is written back.
    store->Prefill("RaceSettings", StoredValue::String("{\"RaceNum\":9,\"lastSavedScene\":null}"));
    Create();
    EXPECT_EQ(DataManager::GetRaceSettings().RaceNum, 9);
    EXPECT_EQ(Text("RaceSettings"), "{\"RaceNum\":9,\"LastGeneratedRaceNum\":-1,\"LastSavedColor\":-1,\"lastSavedScene\":[]}");
}

TEST_F(DataManagerTest, UnreadableRaceRecordIsKeptAside) {
    // One field of the wrong type makes the whole record unreadable. The original text is copied
    // to a second key before the defaults overwrite the first, so the player's data is not lost.
    store->Prefill("RaceSettings", StoredValue::String("{\"RaceNum\":\"nine\"}"));
    EXPECT_EQ(DataManager::GetRaceSettings().RaceNum, 0);
    EXPECT_EQ(Text("RaceSettings_Unreadable"), "{\"RaceNum\":\"nine\"}");
    EXPECT_EQ(log().ErrorCount(), 1u);
    EXPECT_EQ(Text("RaceSettings"), "{\"RaceNum\":0,\"LastGeneratedRaceNum\":-1,\"LastSavedColor\":-1,\"lastSavedScene\":[]}");
}

TEST_F(DataManagerTest, ARaceRecordNestedTooDeeplyIsKeptAsideNotFollowed) {
    // The brackets balance, so depth is the only thing wrong with this text. The reader gives up
    // beyond 512 levels with an error, where following 100000 levels by recursion could exhaust
    // the stack.
    const std::string deep = "{\"lastSavedScene\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    store->Prefill("RaceSettings", StoredValue::String(deep));
    EXPECT_EQ(DataManager::GetRaceSettings().RaceNum, 0);
    EXPECT_EQ(Text("RaceSettings_Unreadable"), deep);
    ASSERT_EQ(log().ErrorCount(), 1u);
    EXPECT_NE(log().Lines().back().text.find("JSON nested deeper than 512 levels"), std::string::npos);
}

TEST_F(DataManagerTest, SwitchesReadOnOnlyForOne) {
    store->Prefill("SFXActive", StoredValue::Int(0));
    // A stored 2 reads as off, because only 1 means on; the music switch, which has no stored
    // value, reads as on.
    store->Prefill("HapticActive", StoredValue::Int(2));
    Create();
    EXPECT_FALSE(DataManager::IsSFXActive());
    EXPECT_FALSE(DataManager::IsHapticActive());
    EXPECT_TRUE(DataManager::IsMusicActive());
    DataManager::SetMusic(false);
    DataManager::SetNotification(false);
    EXPECT_EQ(store->Read("MusicActive"), StoredValue::Int(0));
    // This key begins with a lower-case letter, unlike the other switches; changing its spelling
    // would lose stored choices.
    EXPECT_EQ(store->Read("notificationActive"), StoredValue::Int(0));
    EXPECT_FALSE(DataManager::IsNotificationActive());
}

TEST_F(DataManagerTest, StoredSoundOffMutesBothChannelsOnTheFirstFrame) {
    store->Prefill("SFXActive", StoredValue::Int(0));
    AudioManager& audio = CreateObject("Audio").AddComponent<AudioManager>();
    Create();
    EXPECT_FALSE(audio.SFXMuted()) << "not before the first frame";
    StepFrames(1);
    EXPECT_TRUE(audio.SFXMuted());
    EXPECT_TRUE(audio.MusicMuted());
    // The sound switch drives both channels at once, and after the first frame it acts
    // immediately.
    DataManager::SetSFX(true);
    EXPECT_FALSE(audio.SFXMuted());
    EXPECT_FALSE(audio.MusicMuted());
    DataManager::SetMusic(false);
    EXPECT_FALSE(audio.MusicMuted()) << "the music switch only stores itself";
}

TEST_F(DataManagerTest, EmptyNickNameIsStoredThenRestored) {
    Create();
    // Taken after Create, so the flushes of start-up do not count towards the one expected from
    // the setter.
    const int flushes = store->FlushCount();
    DataManager::SetNickName("");
    EXPECT_EQ(store->FlushCount(), flushes + 1);
    // Must be read before GetNickName is called, because that getter replaces an empty stored name
    // with "Player".
    EXPECT_EQ(Text("NickName"), "");
    EXPECT_EQ(DataManager::GetNickName(), "Player");
    EXPECT_EQ(Text("NickName"), "Player");
    DataManager::SetNickName("Mara");
    EXPECT_EQ(DataManager::GetNickName(), "Mara");
}

TEST_F(DataManagerTest, ANewWorldReadsTheStoreAfresh) {
    Create();
    DataManager::SetSFX(false);
    DataManager::SetNickName("Mara");
    // Changed in place without a call to SetRaceSettings, so the 3 sits in the static record when
    // the world is reset.
    DataManager::GetRaceSettings().RaceNum = 3;
    ResetWorld();

    // Another store, as after a restart on another save: nothing of the old world's state leaks in.
    store = KeyValueStore::UseInMemory();
    store->Prefill("RaceSettings", StoredValue::String("{\"RaceNum\":7}"));
    // The getters are called before Create on purpose: they have to load from the new store by
    // themselves.
    EXPECT_TRUE(DataManager::IsSFXActive());
    EXPECT_EQ(DataManager::GetNickName(), "Player");
    EXPECT_EQ(DataManager::GetRaceSettings().RaceNum, 7);
    Create();
    EXPECT_EQ(Text("RaceSettings"), "{\"RaceNum\":7,\"LastGeneratedRaceNum\":-1,\"LastSavedColor\":-1,\"lastSavedScene\":[]}");
}

}  // namespace
