#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/SingletonMB.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/WorldLocal.h"
#include "race/CountryData.h"
#include "race/PicturesPool.h"
#include "race/PlayerProfile.h"
#include "race/PseudoPool.h"

namespace engine::ui {
class Image;
}  // namespace engine::ui

// Indexes of an event opponent's name, country and picture in the designer pools (-1: absent).
struct ProfileIndexes {
    int NameIndex = -1;
    int CountryIndex = -1;
    int PictureIndex = -1;
};

// Makes racer profiles: the player's once per run (stored nick name, selected cards, the picture
// the player picked), and random ones for bots and event opponents from the designer pools.
class PlayerProfileGenerator : public SingletonMB<PlayerProfileGenerator> {
public:
    using SpritePtr = std::shared_ptr<engine::render::Sprite>;

    // Key of the stored picture: Base64 of a 512 x 512 PNG.
    static constexpr const char* playerProfilePicturePath = "Kelmor_PlayerProfilePicture";
    static constexpr int kStoredPictureSize = 512;

    PseudoPool _namesPool;
    PicturesPool _picturesPool;
    CountriesDataStorage _dataStorage;

    PseudoPool& NamesPool() { return _namesPool; }
    PicturesPool& PicturesPoolAsset() { return _picturesPool; }
    CountriesDataStorage& DataStorage() { return _dataStorage; }
    // The three designer files of the game's data folder.
    void LoadDesignerData();

    static inline engine::WorldLocal<engine::Event<SpritePtr>> OnPictureChanged;
    // Raised when the cropper closes, after the crop or the cancel was applied.
    static inline engine::WorldLocal<engine::Event<>> OnCropFinished;
    // The player's own profile; none until made.
    static inline engine::WorldLocal<std::shared_ptr<PlayerProfile>> playerProfile;

    // The player's profile: made once, later calls only rename it.
    static std::shared_ptr<PlayerProfile> GetProfile(const std::string& name, std::string_view countryCode);
    // A random racer: random country and pool picture, and with `includeCards` a character, floatie
    // and glider other than the player's selected ones.
    static std::shared_ptr<PlayerProfile> GetProfile(const std::string& name, bool includeAnonymePicture,
                                                     bool includeCards);
    // `count` racers with distinct names where the pool allows; one in five gets the anonymous
    // avatar (never the last one).
    static std::vector<std::shared_ptr<PlayerProfile>> GetRandomProfiles(int count);
    static ProfileIndexes GetProfileIndexes();
    static std::shared_ptr<PlayerProfile> GetProfileByIndex(const ProfileIndexes& indexes);
    // The sprite over the whole texture; with `save` the texture is stored as the player's picture.
    static SpritePtr ConvertToSprite(const std::shared_ptr<engine::render::Texture2D>& texture, bool save);

    SpritePtr GetPlayerProfilePicture();
    static bool HasProfilePicture();
    // Reads the stored picture once per run; one that does not decode leaves none.
    void TryLoad();
    SpritePtr GetAnonymPicture() const { return _picturesPool.GetAnonymPicture(); }
    SpritePtr GetRandomPicture() { return _picturesPool.GetRandomPicture(true); }
    const CountryData* GetCountryData(std::string_view code) const { return _dataStorage.GetCountryData(code); }
    // Opens the gallery; the picked picture is cropped (or stored as it is) and shown in `imageOut`.
    void GetPickedImage(engine::ui::Image* imageOut, bool crop);
    void Crop(engine::ui::Image* imageOut, const std::shared_ptr<engine::render::Texture2D>& texture);
    static void SavePlayerProfilePicture(const engine::render::Texture2D& texture);

    bool isLoaded = false;
    SpritePtr profilePicture;

protected:
    void Start() override;
};
