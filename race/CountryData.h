#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Json.h"
#include "platform/render/Sprite.h"

// A country a racer shows: its name, code ("US") and flag; random racers get only the randomizable
// ones.
struct CountryData {
    std::string Name;
    std::string Code;
    std::shared_ptr<engine::render::Sprite> Flag;
    bool Randomizable = false;
};

// The geolocation service's answer.
struct WebCountryData {
    std::string country;
    std::string countryCode;
    SD_JSON_RECORD(WebCountryData, country, countryCode)
};

// Designer asset: the countries racers may come from and the flag shown for none.
class CountriesDataStorage {
public:
    std::shared_ptr<engine::render::Sprite> DefaultFlag;
    std::vector<CountryData> Countries;

    // The first country whose code matches ignoring case; null, with a warning, otherwise.
    const CountryData* GetCountryData(std::string_view code) const;
    // A uniformly drawn randomizable country; null, with a warning, when there is none.
    const CountryData* GetRandomCountryData();
    const CountryData* GetCountryDataByIndex(int index) const;
    // Position in Countries, -1 when absent.
    int IndexOf(const CountryData* country) const;

    static constexpr std::string_view DataFile = "profiles/Countries.json";
    // The designer file; a missing or unreadable one is logged and gives an empty storage.
    static CountriesDataStorage Load();

private:
    std::vector<int> _randomizableIndexes;
    bool _indexesBuilt = false;
};
