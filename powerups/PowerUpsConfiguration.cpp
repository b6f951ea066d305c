/*
 * Applies JSON overrides to the V1 and V2 level tables, answers effect lookups on the V2 table and
 * loads the whole configuration from its data file. Both ImportFromJson methods share Import, so
 * they treat bad text alike.
 */
#include "powerups/PowerUpsConfiguration.h"

#include "core/utils/DataFile.h"
#include "platform/runtime/Log.h"
#include "platform/system/Format.h"

namespace {

constexpr std::string_view ConfigurationFile = "powerups/PowerUpsConfiguration.json";

template <class T>
bool Import(std::string_view json, std::string_view source, T& record) {
    const engine::json::ReadResult result = engine::json::Json::Overwrite(json, record);
    // A no-record result returns false silently; only the remaining failures are logged.
    if (result.Ok() || result.IsNoRecord()) return result.Ok();
    engine::Log::Warning(engine::system::Format("{0}: the level table override is unreadable and is ignored: {1}",
                                                std::string(source), result.message));
    return false;
}

}  // namespace

bool PowerUpData::ImportFromJson(std::string_view json, std::string_view source) {
    return Import(json, source, *this);
}

bool PowerUpV2Data::ImportFromJson(std::string_view json, std::string_view source) {
    return Import(json, source, *this);
}

float PowerUpV2Data::TotalEffect(int level) const {
    float total = 0.0f;
    // Entries 3, 1 and 2 give 4 at level 1 and 6 at level 9, as the sum stops at the table's end;
    // a negative level gives 0.
    for (int i = 0; i <= level && i < static_cast<int>(EffectAmountToAdd.size()); ++i)
        total += EffectAmountToAdd[static_cast<std::size_t>(i)];
    return total;
}

// The single step and not the running sum: with entries 3, 1 and 2, level 1 gives 1.
float PowerUpV2Data::AddedEffect(int level) const {
    if (level < 0 || level >= static_cast<int>(EffectAmountToAdd.size())) return 0.0f;
    return EffectAmountToAdd[static_cast<std::size_t>(level)];
}

PowerUpsConfiguration PowerUpsConfiguration::Load() {
    return Trevant::Common::Utils::LoadDataFile<PowerUpsConfiguration>("PowerUpsConfiguration", ConfigurationFile);
}
