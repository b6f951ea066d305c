/*
 * Turns relative names into paths below one root folder and runs the file operations on them. The
 * public operations go through Resolve, which vets the text part by part and yields the path to
 * use, or nothing. Queries resolve without logging a refusal, while reads, listings and changes
 * log it. Both write methods share one routine that fills a temporary file and renames it into
 * place. The object holds just the root, fixed at construction, so calls depend on no earlier
 * call.
 */
#include "platform/storage/DataFolder.h"

#include "platform/runtime/Log.h"
#include "platform/storage/SaveFolders.h"
#include "platform/system/Format.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace engine::storage {
namespace {

namespace fs = std::filesystem;

bool IsLink(const fs::path& p) {
    std::error_code ec;
    return fs::is_symlink(fs::symlink_status(p, ec));
}

}  // namespace

DataFolder::DataFolder(fs::path root) {
    std::error_code ec;
    fs::path absolute = fs::absolute(root, ec);
    // If the absolute path cannot be worked out, the root is kept as given. Normalising here
    // matters because Resolve compares its own normalised result with root_ part by part.
    root_ = (ec ? root : absolute).lexically_normal();
    // "a/b/" normalises to "a/b/": drop the empty last part so prefix checks compare names.
    if (!root_.has_filename() && root_.has_parent_path() && root_ != root_.root_path()) root_ = root_.parent_path();
}

DataFolder DataFolder::Persistent() { return DataFolder(SaveFolders::PersistentDataPath()); }
DataFolder DataFolder::App() { return DataFolder(SaveFolders::AppDataPath()); }

bool DataFolder::IsSingleName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The explicit length 3 keeps the NUL in the search set; without it the view would end before
    // that character.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// Nothing has to exist for a path to resolve: a missing part is simply not a link, so writes can
// name new files and folders. An empty relative path skips the loop and gives the root.
std::optional<fs::path> DataFolder::Resolve(std::string_view relative, bool logRefusal) const {
    auto refuse = [&](const char* why) -> std::optional<fs::path> {
        if (logRefusal) {
            Log::Error(system::Format("Refused the path \"{0}\" in {1}: {2}.", relative, root_.string(), why));
        }
        return std::nullopt;
    };
    fs::path result = root_;
    if (!relative.empty()) {
        if (relative.front() == '/') return refuse("absolute paths are not allowed");
        std::size_t start = 0;
        // The bound is <= so that a trailing slash is seen: for "a/" the second round starts at 2,
        // the size, takes an empty name and is refused. "a//b" fails the same way on its middle
        // part.
        while (start <= relative.size()) {
            const std::size_t slash = relative.find('/', start);
            const std::string_view name =
                relative.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
            if (!IsSingleName(name)) return refuse("each part must be a single name");
            result /= std::string(name);
            // Tested after each part is added, so a link in the middle of the path is caught
            // before anything below it is looked at. The root's own parts are not tested.
            if (IsLink(result)) return refuse("links are not followed");
            if (slash == std::string_view::npos) break;
            start = slash + 1;
        }
    }
    // Belt and braces: the normalised path must still start with the folder's own parts.
    const fs::path normal = result.lexically_normal();
    auto r = root_.begin();
    auto n = normal.begin();
    for (; r != root_.end(); ++r, ++n) {
        if (n == normal.end() || *r != *n) return refuse("it leaves the folder");
    }
    return normal;
}

std::optional<fs::path> DataFolder::PathOf(std::string_view relative) const { return Resolve(relative, true); }

// symlink_status looks at the entry itself rather than at a link's target. A refused path answers
// false, the same as an absent one.
bool DataFolder::Exists(std::string_view relative) const {
    const auto p = Resolve(relative, false);
    std::error_code ec;
    return p && fs::exists(fs::symlink_status(*p, ec));
}

bool DataFolder::IsFile(std::string_view relative) const {
    const auto p = Resolve(relative, false);
    std::error_code ec;
    return p && fs::is_regular_file(fs::symlink_status(*p, ec));
}

bool DataFolder::IsFolder(std::string_view relative) const {
    const auto p = Resolve(relative, false);
    std::error_code ec;
    return p && fs::is_directory(fs::symlink_status(*p, ec));
}

namespace {

// A refused or unreadable folder gives an empty list. An error during the walk ends it, and the
// names gathered up to then are returned. Sorting is needed because directory iteration has no
// defined order.
std::vector<std::string> List(const std::optional<fs::path>& folder, bool folders) {
    std::vector<std::string> names;
    if (!folder) return names;
    std::error_code ec;
    for (fs::directory_iterator it(*folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::file_status st = it->symlink_status(ec);
        if (ec) break;
        if (folders ? fs::is_directory(st) : fs::is_regular_file(st)) names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

std::vector<std::string> DataFolder::EnumerateFiles(std::string_view relativeFolder) const {
    return List(Resolve(relativeFolder, true), false);
}

std::vector<std::string> DataFolder::EnumerateFolders(std::string_view relativeFolder) const {
    return List(Resolve(relativeFolder, true), true);
}

std::optional<std::vector<std::uint8_t>> DataFolder::ReadBytes(std::string_view relative) const {
    const auto p = Resolve(relative, true);
    if (!p) return std::nullopt;
    // O_NOFOLLOW makes the open fail if the last part has become a link since Resolve looked at
    // it.
    const int fd = ::open(p->c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        Log::Error(system::Format("Could not read {0}.", p->string()));
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            ::close(fd);
            Log::Error(system::Format("Could not read {0}.", p->string()));
            return std::nullopt;
        }
        // Zero means end of file; a short read is not the end, so the loop goes on until then.
        if (n == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    return bytes;
}

std::optional<std::string> DataFolder::ReadText(std::string_view relative) const {
    auto bytes = ReadBytes(relative);
    if (!bytes) return std::nullopt;
    // The bytes are taken over unchanged: no decoding and no line-ending conversion.
    return std::string(bytes->begin(), bytes->end());
}

// The target is replaced only after the new content is complete, so a failure before the rename
// leaves the old file as it was.
bool DataFolder::Write(std::string_view relative, const char* data, std::size_t size) const {
    if (relative.empty()) {
        Log::Error(system::Format("Refused to write over the folder {0} itself.", root_.string()));
        return false;
    }
    const auto p = Resolve(relative, true);
    if (!p) return false;
    std::error_code ec;
    // The error is not checked here, since a missing parent makes the open below fail and be
    // reported there.
    fs::create_directories(p->parent_path(), ec);
    // Sitting beside the target keeps both names in one folder, as rename cannot move a file
    // across file systems.
    const fs::path temp = p->string() + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    bool ok = fd >= 0;
    std::size_t written = 0;
    // write may take fewer bytes than asked, so the rest is offered again from the new offset.
    // With size 0 the loop is skipped and the result is an empty file.
    while (ok && written < size) {
        const ssize_t n = ::write(fd, data + written, size - written);
        if (n <= 0) {
            ok = false;
        } else {
            written += static_cast<std::size_t>(n);
        }
    }
    if (fd >= 0) {
        // The system call stands before "&& ok" so that it runs even after a failed write;
        // swapped, the short circuit would skip close and leak the descriptor. The sync comes
        // before the rename so the new name does not point at data that has not reached the disk.
        ok = ::fsync(fd) == 0 && ok;
        ok = ::close(fd) == 0 && ok;
    }
    if (ok) {
        fs::rename(temp, *p, ec);
        ok = !ec;
    }
    if (!ok) {
        fs::remove(temp, ec);
        Log::Error(system::Format("Could not write {0}.", p->string()));
    }
    return ok;
}

bool DataFolder::WriteText(std::string_view relative, std::string_view text) const {
    return Write(relative, text.data(), text.size());
}

bool DataFolder::WriteBytes(std::string_view relative, std::span<const std::uint8_t> bytes) const {
    return Write(relative, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

bool DataFolder::CreateFolder(std::string_view relative) const {
    const auto p = Resolve(relative, true);
    if (!p) return false;
    std::error_code ec;
    fs::create_directories(*p, ec);
    // An existing folder counts as success. The second test catches a path that is present but is
    // not a folder.
    if (ec || !fs::is_directory(fs::symlink_status(*p, ec))) {
        Log::Error(system::Format("Could not create the folder {0}.", p->string()));
        return false;
    }
    return true;
}

bool DataFolder::DeleteFile(std::string_view relative) const {
    const auto p = Resolve(relative, true);
    // The empty path would resolve to the root, so it is turned down here.
    if (!p || relative.empty()) return false;
    std::error_code ec;
    // An absent file, a folder or a link answers false without a log entry; only a removal that
    // fails is logged.
    if (!fs::is_regular_file(fs::symlink_status(*p, ec))) return false;
    if (!fs::remove(*p, ec) || ec) {
        Log::Error(system::Format("Could not delete {0}.", p->string()));
        return false;
    }
    return true;
}

bool DataFolder::DeleteFolder(std::string_view relative) const {
    if (relative.empty()) {
        Log::Error(system::Format("Refused to delete the folder {0} itself.", root_.string()));
        return false;
    }
    const auto p = Resolve(relative, true);
    if (!p) return false;
    std::error_code ec;
    // Checked first because remove_all would also delete a plain file of that name, and would
    // report no error for a missing one.
    if (!fs::is_directory(fs::symlink_status(*p, ec))) return false;
    // remove_all removes links inside as links; it does not follow them.
    fs::remove_all(*p, ec);
    if (ec) {
        Log::Error(system::Format("Could not delete the folder {0}.", p->string()));
        return false;
    }
    return true;
}

}  // namespace engine::storage
