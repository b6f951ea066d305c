#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::storage {

// File operations confined to one folder. Paths are relative, made of single names joined by '/'
// ("saves/slot1.json"); a name may not be empty, ".", "..", or hold '\\' or NUL, and absolute
// paths are refused. The joined path is normalised and checked to stay inside the folder, and no
// symbolic link below the folder is followed. Failures are logged and answered with false or
// nothing.
class DataFolder {
public:
    explicit DataFolder(std::filesystem::path root);
    static DataFolder Persistent();  // SaveFolders::PersistentDataPath()
    static DataFolder App();         // SaveFolders::AppDataPath(), the bundled data

    const std::filesystem::path& Root() const { return root_; }
    static bool IsSingleName(std::string_view name);

    // The absolute path of a relative one, or nothing when it is refused. "" is the folder itself.
    std::optional<std::filesystem::path> PathOf(std::string_view relative) const;

    bool Exists(std::string_view relative) const;
    bool IsFile(std::string_view relative) const;
    bool IsFolder(std::string_view relative) const;
    // Names (not paths), sorted; links are listed neither as files nor as folders.
    std::vector<std::string> EnumerateFiles(std::string_view relativeFolder = {}) const;
    std::vector<std::string> EnumerateFolders(std::string_view relativeFolder = {}) const;

    std::optional<std::string> ReadText(std::string_view relative) const;
    std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view relative) const;
    // Through a temporary file renamed over the target; parent folders are created.
    bool WriteText(std::string_view relative, std::string_view text) const;
    bool WriteBytes(std::string_view relative, std::span<const std::uint8_t> bytes) const;
    bool CreateFolder(std::string_view relative) const;
    bool DeleteFile(std::string_view relative) const;
    // Recursive; links inside are removed, never followed. The folder itself cannot be deleted.
    bool DeleteFolder(std::string_view relative) const;

private:
    std::optional<std::filesystem::path> Resolve(std::string_view relative, bool logRefusal) const;
    bool Write(std::string_view relative, const char* data, std::size_t size) const;

    std::filesystem::path root_;
};

}  // namespace engine::storage
