#include "cards/CardConfiguration.h"

#include <nlohmann/json.hpp>

#include "core/utils/DataFile.h"
#include "platform/runtime/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/system/Format.h"

namespace Trevant::Features::Cards {

namespace {

constexpr std::string_view kRecord = "CardConfiguration";

void ReadList(const nlohmann::json& root, const char* key, CardType type, CardConfiguration::Definitions& out) {
    const auto it = root.find(key);
    if (it == root.end() || !it->is_array()) return;
    for (const nlohmann::json& entry : *it) {
        if (!entry.is_object()) continue;
        auto settings = std::make_shared<CardSettings>();
        settings->id = entry.value("_id", std::string());
        settings->name = entry.value("_name", std::string());
        settings->viewId = entry.value("_viewId", std::string());
        // A definition belongs to the kind of its list.
        settings->type = type;
        settings->onlyGivenInEvents = entry.value("_onlyGivenInEvents", false);
        out.push_back(std::move(settings));
    }
}

}  // namespace

std::shared_ptr<const CardSettings> CardConfiguration::GetCardSettings(CardType cardType, std::string_view cardId) const {
    const Definitions* list = nullptr;
    switch (cardType) {
        case CardType::Character: list = &_characters; break;
        case CardType::Floatie: list = &_floaties; break;
        case CardType::Glider: list = &_gliders; break;
        default: return nullptr;
    }
    for (const auto& settings : *list)
        if (settings->id == cardId) return settings;
    return nullptr;
}

CardConfiguration CardConfiguration::Load() {
    const engine::storage::DataFolder data = engine::storage::DataFolder::App();
    const auto text = data.ReadText(DataFile);
    if (!text) {
        engine::Log::Error(engine::system::Format("{0}: {1} not found in the data folder {2}.", std::string(kRecord),
                                                  std::string(DataFile), data.Root().string()));
        return {};
    }
    return Parse(*text, DataFile);
}

CardConfiguration CardConfiguration::Parse(std::string_view text, std::string_view source) {
    CardConfiguration config;
    if (!Trevant::Common::Utils::CheckDataText(kRecord, source, text)) return config;
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        engine::Log::Error(engine::system::Format("{0}: {1} is unreadable.", std::string(kRecord), std::string(source)));
        return config;
    }
    ReadList(root, "_characters", CardType::Character, config._characters);
    ReadList(root, "_floaties", CardType::Floatie, config._floaties);
    ReadList(root, "_gliders", CardType::Glider, config._gliders);
    return config;
}

}  // namespace Trevant::Features::Cards
