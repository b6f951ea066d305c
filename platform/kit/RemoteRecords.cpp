/*
 * Builds one table of records by type name, from a single config file or from a folder of JSON
 * files, and answers lookups from it. Setting a path only marks the table stale; the next lookup
 * or edit reloads it. Records set or removed by hand live in the same table, so a reload discards
 * those edits.
 */
#include "platform/kit/RemoteRecords.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine::kit {

void RemoteRecords::SetFolder(std::string folder) {
    folder_ = std::move(folder);
    loaded_ = false;
}

void RemoteRecords::SetRemoteConfigFile(std::string path) {
    // A non-empty path takes the folder's place; an empty one brings the folder back.
    file_ = std::move(path);
    loaded_ = false;
}

bool RemoteRecords::ReadFile(const std::string& path, std::map<std::string, json::Value, std::less<>>& into) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Remote config file \"" + path + "\" could not be opened");
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    json::DocumentResult parsed = json::Json::Parse(text.str());
    if (!parsed.ok) {
        Log::Error("Remote config file \"" + path + "\" could not be parsed: " + parsed.message);
        return false;
    }
    json::Value& doc = parsed.value;
    if (!doc.is_object()) {
        Log::Error("Remote config file \"" + path + "\" could not be parsed: the top level is not an object");
        return false;
    }
    // The target is touched only here, after every check has passed, so a failed read leaves it
    // unchanged.
    for (auto& [name, value] : doc.items()) into[name] = std::move(value);
    return true;
}

void RemoteRecords::Load() { Reload(); }

void RemoteRecords::Reload() const {
    // Set even if reading fails, so a missing folder or a bad file is not tried again at each
    // lookup.
    loaded_ = true;
    records_.clear();
    if (!file_.empty()) {
        ReadFile(file_, records_);
        return;
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(folder_, ec)) return;
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        const auto& p = entry.path();
        // store.json holds the store catalogue, which PublisherKit loads from the same folder.
        if (p.extension() != ".json" || p.filename() == "store.json") continue;
        files.push_back(p.string());
    }
    // Directory order is unspecified. Sorting fixes which file wins: a record in both a.json and
    // b.json comes whole from b.json, with no merging of fields.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        // A bad file changes nothing: read it whole into its own table first.
        std::map<std::string, json::Value, std::less<>> one;
        if (ReadFile(path, one)) {
            for (auto& [name, value] : one) records_[name] = std::move(value);
        }
    }
}

void RemoteRecords::EnsureLoaded() const {
    if (!loaded_) Reload();
}

// The result points into the table, so it must not be kept across a reload or a change to that
// record.
const json::Value* RemoteRecords::Find(std::string_view typeName) const {
    EnsureLoaded();
    const auto it = records_.find(typeName);
    if (it == records_.end()) return nullptr;
    const json::Value& value = it->second;
    // An array stands for its first element: [5, 6] gives 5, and [] counts as no record.
    if (value.is_array()) return value.empty() ? nullptr : &value.front();
    return &value;
}

std::vector<std::string> RemoteRecords::TypeNames() const {
    EnsureLoaded();
    std::vector<std::string> names;
    for (const auto& [name, value] : records_) names.push_back(name);
    return names;
}

void RemoteRecords::SetRecord(std::string typeName, json::Value value) {
    // Without loading first, the next lookup could reload the table and wipe the new record.
    EnsureLoaded();
    records_[std::move(typeName)] = std::move(value);
}

bool RemoteRecords::SetRecordJson(std::string typeName, std::string_view jsonText) {
    // Parsed before the table is touched, so bad text leaves an existing record in place.
    json::DocumentResult parsed = json::Json::Parse(jsonText);
    if (!parsed.ok) {
        Log::Error("Remote record \"" + typeName + "\" could not be parsed: " + parsed.message);
        return false;
    }
    SetRecord(std::move(typeName), std::move(parsed.value));
    return true;
}

void RemoteRecords::RemoveRecord(std::string_view typeName) {
    // Loaded first, or the record would come back from its file at the next lookup.
    EnsureLoaded();
    const auto it = records_.find(typeName);
    if (it != records_.end()) records_.erase(it);
}

}  // namespace engine::kit
