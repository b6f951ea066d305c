#pragma once

#include <filesystem>

namespace engine::storage {

// Where the game keeps its files.
// - save folder: settable (the executable's --save-dir); default $XDG_DATA_HOME/splashdown, else
//   ~/.local/share/splashdown, else ./save;
// - persistent data folder: settable; default <save folder>/persistent;
// - app data folder (bundled, read-only data): settable; default $SPLASHDOWN_DATA_DIR, else
//   ./data.
class SaveFolders {
public:
    static std::filesystem::path SavePath();
    static void SetSavePath(const std::filesystem::path& path);
    static std::filesystem::path PersistentDataPath();
    static void SetPersistentDataPath(const std::filesystem::path& path);
    static std::filesystem::path AppDataPath();
    static void SetAppDataPath(const std::filesystem::path& path);
    static void Reset();  // every folder back to its default

    // The key-value store's file inside the save folder.
    static std::filesystem::path StoreFile();
};

}  // namespace engine::storage
