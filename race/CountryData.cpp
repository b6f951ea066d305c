/*
 * Loads the designer's country list, with flag names resolved to sprites, and answers lookups by
 * code, by index and at random. The pointers it returns point into Countries, so they hold only
 * while that vector is left unchanged and its storage object lives.
 */
#include "race/CountryData.h"

#include "platform/runtime/Random.h"
#include "platform/system/Text.h"
#include "core/utils/DataFile.h"
#include "platform/runtime/Log.h"
#include "platform/system/Format.h"
#include "race/ProfileAssets.h"

namespace {

struct CountryFile {
    std::string Name;
    std::string Code;
    std::string Flag;
    bool Randomizable = false;
    SD_JSON_RECORD(CountryFile, Name, Code, Flag, Randomizable)
};

struct CountriesFile {
    std::string DefaultFlag;
    std::vector<CountryFile> Countries;
    SD_JSON_RECORD(CountriesFile, DefaultFlag, Countries)
};

}  // namespace

const CountryData* CountriesDataStorage::GetCountryData(std::string_view code) const {
    if (!code.empty()) {
        const std::string wanted = engine::system::Text::ToLower(code);
        for (const CountryData& country : Countries)
            if (engine::system::Text::ToLower(country.Code) == wanted) return &country;
    }
    engine::Log::Warning("Failed to find Country Data with code: " + std::string(code));
    return nullptr;
}

const CountryData* CountriesDataStorage::GetRandomCountryData() {
    if (!Countries.empty()) {
        // The positions are collected on the first draw and kept, so changes to Countries after
        // that draw are not picked up.
        if (!_indexesBuilt) {
            _indexesBuilt = true;
            for (std::size_t i = 0; i < Countries.size(); ++i)
                if (Countries[i].Randomizable) _randomizableIndexes.push_back(static_cast<int>(i));
        }
        if (!_randomizableIndexes.empty()) {
            const int pick = engine::Random::Range(0, static_cast<int>(_randomizableIndexes.size()));
            // The pick indexes the list of positions, not Countries: with randomizable positions
            // 1, 4 and 6, a pick of 2 leads to Countries[6]. The final lookup goes by code, so
            // among entries sharing a code the first one is returned.
            return GetCountryData(Countries[static_cast<std::size_t>(_randomizableIndexes[static_cast<std::size_t>(pick)])].Code);
        }
    }
    engine::Log::Warning("Countries Data Storage is empty or there are no randomizable countries!");
    return nullptr;
}

const CountryData* CountriesDataStorage::GetCountryDataByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(Countries.size())) return nullptr;
    return &Countries[static_cast<std::size_t>(index)];
}

// Compares addresses, not codes: a copy of a listed country gives -1.
int CountriesDataStorage::IndexOf(const CountryData* country) const {
    if (!country) return -1;
    for (std::size_t i = 0; i < Countries.size(); ++i)
        if (&Countries[i] == country) return static_cast<int>(i);
    return -1;
}

CountriesDataStorage CountriesDataStorage::Load() {
    const auto file = Trevant::Common::Utils::LoadDataFile<CountriesFile>("CountriesDataStorage", DataFile);
    CountriesDataStorage storage;
    storage.DefaultFlag = profile_assets::NamedSprite(file.DefaultFlag);
    for (const CountryFile& c : file.Countries)
        storage.Countries.push_back(CountryData{c.Name, c.Code, profile_assets::NamedSprite(c.Flag), c.Randomizable});
    return storage;
}
