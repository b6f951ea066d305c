#pragma once

#include <string>
#include <utility>

#include "platform/storage/KeyValueStore.h"

namespace PlayerPrefsVars {

// One key of the key-value store bound to a typed value with a default. Each kind fixes how its
// type is encoded; with auto-save every write is followed by a flush of the store to disk, without
// it the flush is left to the store's own schedule or to another component. Main thread only.
template <class T>
class PlayerPrefsVar {
public:
    virtual ~PlayerPrefsVar() = default;

    T Value() const { return Get(_key); }
    void SetValue(const T& value) {
        Set(_key, value);
        if (_autoSave) engine::storage::KeyValueStore::Save();
    }
    bool HasValue() const { return engine::storage::KeyValueStore::HasKey(_key); }
    void Clean() {
        if (HasValue()) engine::storage::KeyValueStore::DeleteKey(_key);
    }

    const std::string& Key() const { return _key; }
    bool AutoSave() const { return _autoSave; }

protected:
    PlayerPrefsVar(std::string key, bool autoSave) : _key(std::move(key)), _autoSave(autoSave) {}
    PlayerPrefsVar(const PlayerPrefsVar&) = default;
    PlayerPrefsVar& operator=(const PlayerPrefsVar&) = default;

    // The value stored under `key`, or the kind's default.
    virtual T Get(const std::string& key) const = 0;
    virtual void Set(const std::string& key, const T& value) const = 0;

    std::string _key;
    bool _autoSave = false;
};

}  // namespace PlayerPrefsVars
