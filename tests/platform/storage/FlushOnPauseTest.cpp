#include "TempFolder.h"

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/KeyValueStore.h"

#include <functional>

using namespace engine;
using namespace engine::storage;

namespace {

// Writes a value on its way out, as a save-on-destroy component would.
class SavesOnDestroy : public Component {
protected:
    void OnDestroy() override { KeyValueStore::SetInt("saved on destroy", 3); }
};

class FlushOnPauseTest : public engine::testing::WorldTest {
protected:
    void SetUp() override { KeyValueStore::SetCurrent(KeyValueDatabase::Open(File())); }
    void TearDown() override { KeyValueStore::SetCurrent(nullptr); }
    std::filesystem::path File() const { return folder.Path() / "keyvalue.sqlite"; }
    // What a second process would find in the file now (the first one being killed).
    std::shared_ptr<KeyValueDatabase> Reopen() const { return KeyValueDatabase::Open(File()); }

    TempFolder folder;
};

TEST_F(FlushOnPauseTest, PausingAndQuittingFlushWritesNoComponentFlushed) {
    struct Case {
        const char* what;
        std::function<void(World&)> act;
    };
    const Case cases[] = {
        {"pause", [](World& w) { w.SetApplicationPause(true); }},
        {"quit", [](World& w) { w.Quit(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetWorld();
        KeyValueStore::SetCurrent(KeyValueDatabase::Open(File()));
        KeyValueStore::DeleteAll();
        KeyValueStore::Save();
        KeyValueStore::SetInt("coins", 250);
        KeyValueStore::SetString("nick", "Ann");
        EXPECT_FALSE(Reopen()->HasKey("coins")) << "nothing is on disk before the notice";
        c.act(world());
        const auto second = Reopen();
        EXPECT_EQ(second->GetInt("coins"), 250);
        EXPECT_EQ(second->GetString("nick"), "Ann");
    }
}

TEST_F(FlushOnPauseTest, AStoreSetBeforeAnyWriteIsFlushedOnPause) {
    // Written straight into the database: the store was made current in this world.
    KeyValueStore::Current().SetFloat("volume", 0.5f);
    world().SetApplicationPause(true);
    EXPECT_EQ(Reopen()->GetFloat("volume"), 0.5f);
    // Resuming is no flush; the next pause is.
    world().SetApplicationPause(false);
    KeyValueStore::SetInt("later", 1);
    EXPECT_FALSE(Reopen()->HasKey("later"));
    world().SetApplicationPause(true);
    EXPECT_EQ(Reopen()->GetInt("later"), 1);
}

TEST_F(FlushOnPauseTest, QuitFlushesWhatObjectsWroteWhileTheScenesWentDown) {
    CreateObject("saver").AddComponent<SavesOnDestroy>();
    world().Quit();
    EXPECT_EQ(Reopen()->GetInt("saved on destroy"), 3);
}

}  // namespace
