/*
 * Works out the game's folders on demand: a folder set by the caller wins, and an empty one means
 * the default is derived again from the environment at each call. The set folders share one
 * mutex-guarded state. The persistent folder and the store file build on the save folder, so they
 * move with it unless the persistent folder was set itself. Paths are only computed here, never
 * created on disk.
 */
#include "platform/storage/SaveFolders.h"

#include <cstdlib>
#include <mutex>

namespace engine::storage {
namespace {

namespace fs = std::filesystem;

struct State {
    std::mutex mutex;
    fs::path save;
    fs::path persistent;
    fs::path app;
};

State& GetState() {
    static State state;
    return state;
}

fs::path DefaultSave() {
    // A variable that is set but empty counts as unset, and a relative XDG path is skipped in
    // favour of HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute()) {
        return fs::path(xdg) / "splashdown";
    }
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share" / "splashdown";
    return fs::current_path() / "save";
}

fs::path DefaultApp() {
    if (const char* dir = std::getenv("SPLASHDOWN_DATA_DIR"); dir && *dir) return fs::path(dir);
    return fs::current_path() / "data";
}

// Pins a relative path to the working directory of the moment it is set, so a later directory
// change does not move the folder. Normalising is purely textual; if the absolute form cannot be
// found, the path as given is normalised instead.
fs::path Absolute(const fs::path& p) {
    std::error_code ec;
    fs::path a = fs::absolute(p, ec);
    return (ec ? p : a).lexically_normal();
}

}  // namespace

fs::path SaveFolders::SavePath() {
    auto& s = GetState();
    std::lock_guard lock(s.mutex);
    return s.save.empty() ? DefaultSave() : s.save;
}

void SaveFolders::SetSavePath(const fs::path& path) {
    auto& s = GetState();
    std::lock_guard lock(s.mutex);
    s.save = path.empty() ? fs::path() : Absolute(path);
}

fs::path SaveFolders::PersistentDataPath() {
    {
        // The lock must end before SavePath, which takes the same non-recursive mutex.
        auto& s = GetState();
        std::lock_guard lock(s.mutex);
        if (!s.persistent.empty()) return s.persistent;
    }
    return SavePath() / "persistent";
}

void SaveFolders::SetPersistentDataPath(const fs::path& path) {
    auto& s = GetState();
    std::lock_guard lock(s.mutex);
    s.persistent = path.empty() ? fs::path() : Absolute(path);
}

fs::path SaveFolders::AppDataPath() {
    auto& s = GetState();
    std::lock_guard lock(s.mutex);
    return s.app.empty() ? DefaultApp() : s.app;
}

void SaveFolders::SetAppDataPath(const fs::path& path) {
    auto& s = GetState();
    std::lock_guard lock(s.mutex);
    s.app = path.empty() ? fs::path() : Absolute(path);
}

void SaveFolders::Reset() {
    auto& s = GetState();
    std::lock_guard lock(s.mutex);
    s.save.clear();
    s.persistent.clear();
    s.app.clear();
}

fs::path SaveFolders::StoreFile() { return SavePath() / "keyvalue.sqlite"; }

}  // namespace engine::storage
