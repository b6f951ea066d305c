#pragma once

#include "platform/json/Json.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TypeKey.h"

#include <exception>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::kit {

// The kit's remote configuration: one JSON object per record type, keyed by the type's short
// name ("AdsConfig": {...}). Read from every *.json file of the remote folder (data/remote by
// default; store.json is the store's catalogue and is skipped), files merged in name order, or
// from one file that replaces them (the command line's --remote-config). A file that does not
// parse is logged with its error and ignored, so the defaults stay.
class RemoteRecords {
public:
    static constexpr std::string_view DefaultFolder = "data/remote";

    void SetFolder(std::string folder);
    const std::string& Folder() const { return folder_; }
    // Replaces the folder's records with the file's; an empty path goes back to the folder.
    void SetRemoteConfigFile(std::string path);
    const std::string& RemoteConfigFile() const { return file_; }
    // Reads the records again (also done on first use).
    void Load();

    // The stored value for a type name; an array holds several and gives its first.
    const json::Value* Find(std::string_view typeName) const;
    std::vector<std::string> TypeNames() const;

    // The record of type T, or a default-constructed T when there is none or it cannot be read
    // (the failure is logged); never half-filled.
    template <class T>
    T GetItemOrDefault() const {
        const std::string_view name = TypeKey::Of<T>().ShortName();
        const json::Value* value = Find(name);
        if (!value || value->is_null()) return T{};
        T record{};
        if constexpr (json::OrderedRecord<T>) {
            const json::ReadResult result = json::Json::FromJson(json::Json::Dump(*value), record);
            if (result.IsError()) {
                Log::Error("Remote record \"" + std::string(name) + "\" could not be read: " + result.message);
                return T{};
            }
        } else {
            try {
                record = nlohmann::json::parse(json::Json::Dump(*value)).template get<T>();
            } catch (const std::exception& e) {
                Log::Error("Remote record \"" + std::string(name) + "\" could not be read: " + e.what());
                return T{};
            }
        }
        return record;
    }

    // Test controls: seed a record by type name. Text that does not parse is logged and ignored.
    void SetRecord(std::string typeName, json::Value value);
    bool SetRecordJson(std::string typeName, std::string_view jsonText);
    void RemoveRecord(std::string_view typeName);

private:
    void EnsureLoaded() const;
    void Reload() const;
    static bool ReadFile(const std::string& path, std::map<std::string, json::Value, std::less<>>& into);

    std::string folder_ = std::string(DefaultFolder);
    std::string file_;
    mutable bool loaded_ = false;
    mutable std::map<std::string, json::Value, std::less<>> records_;
};

}  // namespace engine::kit
