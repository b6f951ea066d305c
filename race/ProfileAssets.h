#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/json/Json.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/system/Format.h"

namespace profile_assets {

// Reads a designer file of the game's data folder into `record`; a missing or unreadable file is
// logged, and `record` is left as it was.
template <class Record>
bool ReadDataFile(std::string_view file, Record& record) {
    const engine::storage::DataFolder data = engine::storage::DataFolder::App();
    const auto text = data.ReadText(file);
    if (!text) {
        engine::Log::Error(engine::system::Format("{0} not found in the data folder {1}.", std::string(file),
                                                  data.Root().string()));
        return false;
    }
    Record read;
    const engine::json::ReadResult result = engine::json::Json::FromJson(*text, read);
    if (!result) {
        engine::Log::Error(engine::system::Format("{0} is unreadable: {1}", std::string(file), result.message));
        return false;
    }
    record = std::move(read);
    return true;
}

// The sprite a designer file names (the art is looked up by name); none for an empty name.
inline std::shared_ptr<engine::render::Sprite> NamedSprite(const std::string& name) {
    if (name.empty()) return nullptr;
    auto sprite = engine::render::Sprite::Create(nullptr, engine::render::PixelRect{0.0f, 0.0f, 256.0f, 256.0f});
    sprite->SetName(name);
    return sprite;
}

}  // namespace profile_assets
