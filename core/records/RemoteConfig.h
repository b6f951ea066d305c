#pragma once

#include <cctype>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "core/kit/KelmorTarvo.h"
#include "platform/json/Json.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TypeKey.h"
#include "platform/runtime/World.h"

// Base of the older remote records. A record whose JsonText is not blank is replaced by the record
// read from that text. Each record type is produced once per run and then served from a cache.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    // A JSON document of the whole record that replaces the kit's record.
    std::string JsonText;

    // The cached record of type T, or one produced by GetConfig and cached.
    template <class T>
    static std::shared_ptr<T> GetItemOrDefault(const T* configInstance = nullptr) {
        auto& cache = Cache();
        const engine::TypeKey key = engine::TypeKey::Of<T>();
        if (const auto it = cache.find(key); it != cache.end()) return std::static_pointer_cast<T>(it->second);
        std::shared_ptr<T> config = GetConfig<T>(configInstance);
        cache.emplace(key, config);
        return config;
    }

    // The kit's record of type T. Unless an instance is given, a non-blank JsonText replaces it by
    // the record read from that text; a text that cannot be read is logged and the kit's record
    // stays, and so does it for a text that holds no record (null).
    template <class T>
    static std::shared_ptr<T> GetConfig(const T* configInstance = nullptr) {
        static_assert(std::is_base_of_v<RemoteConfig, T>, "an older remote record derives from RemoteConfig");
        auto config = std::make_shared<T>(KelmorTarvo::GetItemOrDefault<T>());
        if (configInstance || IsBlank(config->JsonText)) return config;
        auto replacement = std::make_shared<T>();
        const engine::json::ReadResult result = engine::json::Json::FromJson(config->JsonText, *replacement);
        if (result.Ok()) return replacement;
        if (result.IsError()) {
            engine::Log::Error("RemoteConfig: the JsonText of " + std::string(engine::TypeKey::Of<T>().ShortName()) +
                               " could not be read: " + result.message);
        }
        return config;
    }

protected:
    RemoteConfig() = default;
    RemoteConfig(const RemoteConfig&) = default;
    RemoteConfig& operator=(const RemoteConfig&) = default;

private:
    using CacheTable = std::unordered_map<engine::TypeKey, std::shared_ptr<RemoteConfig>>;
    // The cache lives as long as the world, which is the run of the game.
    struct CacheService {
        CacheTable table;
    };

    static CacheTable& Cache() {
        engine::World* world = engine::World::Current();
        if (!world) throw std::logic_error("RemoteConfig: remote records need a live world");
        return world->Service<CacheService>().table;
    }

    static bool IsBlank(const std::string& text) {
        for (const char c : text) {
            if (!std::isspace(static_cast<unsigned char>(c))) return false;
        }
        return true;
    }
};
