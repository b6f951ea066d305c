/*
 * Ties one event participant to a group of stored keys built from a prefix and its id.
 * Constructing the object binds those keys and, on request, draws a new identity and writes it
 * over the stored one. Name, country and picture are held as indexes, which GetProfile turns back
 * into a profile on demand. Clean removes the whole group.
 */
#include "events/EventPlayerData.h"

#include "cards/CardManager.h"
#include "race/PlayerProfileGenerator.h"

namespace Trevant::Features::CollectToWinEvent {

namespace {

// Prefix "Race", id 3 and name "WinPosition" give "Race_3_WinPosition". Two objects with the same
// prefix and id therefore share their values.
std::string Key(const std::string& prefix, int id, const char* name) { return prefix + "_" + std::to_string(id) + "_" + name; }

}  // namespace

EventPlayerData::EventPlayerData(const std::string& prefix, bool generateNew, int profileID, int difficulty)
    : ProfileID(Key(prefix, profileID, "ProfileID"), profileID, true),
      isMainPlayer(Key(prefix, profileID, "ProfileIsMainPlayer"), false, true),
      progress(Key(prefix, profileID, "ProfileProgress"), 0, true),
      raceComplete(Key(prefix, profileID, "ProfileRaceComplete"), false, true),
      winPosition(Key(prefix, profileID, "WinPosition"), -1, true),
      ProfileNameIndex(Key(prefix, profileID, "ProfileName"), 0, true),
      ProfileCountryIndex(Key(prefix, profileID, "ProfileCountry"), 0, true),
      ProfilePictureIndex(Key(prefix, profileID, "ProfilePicture"), 0, true),
      ProfileCharacterID(Key(prefix, profileID, "ProfileCharacter"), std::string(), true),
      Difficulty(Key(prefix, profileID, "Difficulty"), difficulty, true),
      ProgressTowardNextRace(Key(prefix, profileID, "ProgressTowardNextRace"), 0.0f, true) {
    if (!generateNew) return;
    const ProfileIndexes indexes = PlayerProfileGenerator::GetProfileIndexes();
    ProfileNameIndex.SetValue(indexes.NameIndex);
    ProfileCountryIndex.SetValue(indexes.CountryIndex);
    ProfilePictureIndex.SetValue(indexes.PictureIndex);
    std::string characterId;
    using Trevant::Features::Cards::CardManager;
    // With no card manager or no card drawn, the id stays empty and is still stored, so an earlier
    // character does not linger under this participant's key.
    if (const CardManager* cards = CardManager::Instance())
        if (const CardManager::Card card = cards->GetRandomCard(CardType::Character))
            characterId = card->Settings().id;
    ProfileCharacterID.SetValue(characterId);
}

std::shared_ptr<PlayerProfile> EventPlayerData::GetProfile() const {
    return PlayerProfileGenerator::GetProfileByIndex(
        ProfileIndexes{ProfileNameIndex.Value(), ProfileCountryIndex.Value(), ProfilePictureIndex.Value()});
}

// A stored value added to the class needs its own line here, or its key outlives the participant.
void EventPlayerData::Clean() {
    ProfileID.Clean();
    isMainPlayer.Clean();
    progress.Clean();
    raceComplete.Clean();
    winPosition.Clean();
    ProfileNameIndex.Clean();
    ProfileCountryIndex.Clean();
    ProfilePictureIndex.Clean();
    ProfileCharacterID.Clean();
    Difficulty.Clean();
    ProgressTowardNextRace.Clean();
    engine::storage::KeyValueStore::Save();
}

}  // namespace Trevant::Features::CollectToWinEvent
