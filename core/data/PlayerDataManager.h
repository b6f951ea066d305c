#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/SingletonMB.h"
#include "core/data/IPlayerData.h"
#include "platform/json/Json.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeKey.h"
#include "platform/runtime/WorldLocal.h"

namespace Data {

// Keeps the save records (AdsData, FirstLaunchData, PlayerChestsState) in memory and stores each
// as JSON under "Brimtoll_" + its class name, with the text it replaced under
// "Brimtoll_Previous_" + the name. Callers change the live record in place and ask for a save;
// writes are queued and flushed at most once per 5 whole seconds of the game clock from Save, and
// always on HardSaveAllData, pause, quit and destruction. Main thread only.
class PlayerDataManager : public SingletonMB<PlayerDataManager> {
public:
    static constexpr std::string_view PREFIX = "Brimtoll_";
    static constexpr std::string_view PREVIOUS_PREFIX = "Brimtoll_Previous_";
    // An unreadable stored text is kept here (and its unreadable backup under the second key)
    // before the record falls back, so nothing stored is lost.
    static constexpr std::string_view UNREADABLE_PREFIX = "Brimtoll_Unreadable_";
    static constexpr std::string_view UNREADABLE_PREVIOUS_PREFIX = "Brimtoll_Unreadable_Previous_";

    // Raised after the records are loaded.
    static inline engine::WorldLocal<engine::Event<>> StateLoadedEvent;

    // The live record; a type that was never loaded is a std::out_of_range.
    template <class T>
    T& Get();
    // Queues a write of T (once while one is pending) and flushes when the throttle allows.
    template <class T>
    void Save();
    // Flushes the queue now.
    void HardSaveAllData();
    // Deletes the main keys of the loaded records (backups stay) and forgets the records.
    void ClearAll();
    // More than 4 whole seconds since the last flush from Save (or the clock went back).
    bool CanSaveData() const;

    std::size_t PendingWrites() const { return savingQueue.size(); }
    const std::vector<engine::TypeKey>& DataTypes() const { return dataTypes; }

    // Whole seconds since 1970-01-01 of the game clock's local time.
    static std::int64_t LocalNowSeconds();

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    struct Slot {
        std::string name;
        std::shared_ptr<void> record;
        std::function<bool(std::string&)> toJson;
    };

    template <class T>
    void Load();
    // Runs the fallbacks for one record; `read` fills the record from a text and tells whether it
    // could.
    static void LoadText(const std::string& name, const std::function<bool(std::string_view)>& read);
    void Enqueue(engine::TypeKey type);
    void SaveAllData();
    void Write(engine::TypeKey type);
    Slot& Find(engine::TypeKey type);

    std::vector<engine::TypeKey> dataTypes;
    std::map<engine::TypeKey, Slot> dict;
    std::deque<engine::TypeKey> savingQueue;
    std::int64_t lastSaveTimestamp = 0;
    std::vector<engine::TypeKey> savedDataList;
};

template <class T>
T& PlayerDataManager::Get() {
    static_assert(std::is_base_of_v<IPlayerData, T>, "save records are marked IPlayerData");
    return *static_cast<T*>(Find(engine::TypeKey::Of<T>()).record.get());
}

template <class T>
void PlayerDataManager::Save() {
    static_assert(std::is_base_of_v<IPlayerData, T>, "save records are marked IPlayerData");
    Enqueue(engine::TypeKey::Of<T>());
}

template <class T>
void PlayerDataManager::Load() {
    const engine::TypeKey type = engine::TypeKey::Of<T>();
    auto record = std::make_shared<T>();
    Slot slot;
    slot.name = std::string(type.ShortName());
    LoadText(slot.name, [&record](std::string_view text) { return engine::json::Json::FromJson(text, *record).Ok(); });
    slot.toJson = [raw = record.get()](std::string& out) { return engine::json::Json::TryToJson(*raw, out); };
    slot.record = std::move(record);
    dataTypes.push_back(type);
    dict[type] = std::move(slot);
}

}  // namespace Data
