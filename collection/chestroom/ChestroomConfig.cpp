/*
 * Replaces the chest prizes with a remote JSON record as a whole or not at all: the text is
 * parsed, the count, reward types and amounts are checked, and only then are its fields read.
 */
#include "collection/chestroom/ChestroomConfig.h"

#include "platform/runtime/Log.h"
#include "platform/system/Format.h"

bool ChestRoomChestsConfig::OverwriteFromRemote(std::string_view json) {
    using engine::system::Format;
    auto refuse = [](const std::string& why) {
        engine::Log::Warning("ChestRoomChestsConfig: the remote prizes were refused (" + why + "); the designer's prizes stay.");
        return false;
    };
    const engine::json::DocumentResult parsed = engine::json::Json::Parse(json);
    if (!parsed.ok || !parsed.value.is_object()) return refuse(parsed.ok ? "not a JSON object" : parsed.message);
    // Type checks before the record reader: an unknown enum number would otherwise pass as a value.
    if (const auto prizes = parsed.value.find("ChestPrizes"); prizes != parsed.value.end()) {
        if (!prizes->is_array()) return refuse("ChestPrizes is not a list");
        if (prizes->size() > MaxPrizes) return refuse(Format("{0} prizes, at most {1}", prizes->size(), MaxPrizes));
        std::size_t i = 0;
        for (const auto& prize : *prizes) {
            if (!prize.is_object()) return refuse(Format("prize {0} is not an object", i));
            if (const auto type = prize.find("rewardType"); type != prize.end()) {
                // The range test works on the full 64-bit number because the cast to the 32-bit
                // enum can lose the upper bits: 4294967297 would become 1 and count as Gems.
                if (!type->is_number_integer() ||
                    !engine::system::Enum<ChestRoomChestRewardType>::IsDefined(static_cast<ChestRoomChestRewardType>(type->get<long long>())) ||
                    type->get<long long>() < 0 || type->get<long long>() > 2)
                    return refuse(Format("prize {0} has an unknown reward type {1}", i, type->dump()));
            }
            if (const auto value = prize.find("currencyValue"); value != prize.end()) {
                // Both ends are allowed: 0 and 100000 pass, -1 and 100001 are refused.
                if (!value->is_number_integer() || value->get<long long>() < 0 || value->get<long long>() > MaxPrizeValue)
                    return refuse(Format("prize {0} has the amount {1}, outside 0 to {2}", i, value->dump(), MaxPrizeValue));
            }
            ++i;
        }
    }
    // The copy starts from the current values, so fields absent from the JSON keep them. A read
    // that fails partway spoils only the copy, and this object stays as it was.
    ChestRoomChestsConfig copy = *this;
    const engine::json::ReadResult result = engine::json::Json::Overwrite(json, copy);
    if (!result) return refuse(result.message);
    *this = std::move(copy);
    return true;
}
