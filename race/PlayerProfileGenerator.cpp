/*
 * Makes the profiles of the player and of random racers, and turns a gallery picture into the
 * player's stored avatar. The player's profile sits in one shared slot: the first request builds
 * it, later ones reuse it, and an accepted crop writes its sprite into it. Random racers draw
 * country, picture and name from pools that LoadDesignerData has to fill first. With cropping, a
 * picked picture passes from the gallery to the cropper and then to ConvertToSprite, which saves
 * it as text in the key-value store, where TryLoad can read it back.
 */
#include "race/PlayerProfileGenerator.h"

#include <algorithm>

#include "cards/CardManager.h"
#include "core/data/DataManager.h"
#include "core/utils/ListUtils.h"
#include "platform/device/Gallery.h"
#include "platform/device/ImageCropper.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/World.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/system/Base64.h"
#include "platform/ui/Image.h"
#include "race/GameManager.h"

using Trevant::Features::Cards::CardManager;

namespace {

using TexturePtr = std::shared_ptr<engine::render::Texture2D>;

// Copies tightly packed RGBA bytes, four per pixel, into a new texture and flips the rows. For a
// picture 4 rows high, row 0 lands in texture row 4 - 1 - 0 = 3. ImageOf flips the same way, so a
// picture sent through both keeps its orientation.
TexturePtr TextureOf(const engine::device::Image& image) {
    TexturePtr texture = engine::render::Texture2D::Create(image.width, image.height, true);
    std::vector<engine::Color32> pixels(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    // Picture rows run from the top, texture rows from the bottom.
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::size_t from = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4;
            const std::size_t to = static_cast<std::size_t>(image.height - 1 - y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x);
            pixels[to] = engine::Color32(image.pixels[from], image.pixels[from + 1], image.pixels[from + 2], image.pixels[from + 3]);
        }
    }
    texture->SetPixels32(pixels);
    // SetPixels32 only fills the pixel data; Apply has to follow it before the texture is handed
    // out for drawing.
    texture->Apply();
    return texture;
}

// The reverse of TextureOf: reads the texture's rows from the last to the first, so the bytes
// start with the top row. In a picture 3 pixels wide, the pixel at x = 1, y = 2 starts at byte (2
// * 3 + 1) * 4 = 28.
engine::device::Image ImageOf(const engine::render::Texture2D& texture) {
    engine::device::Image image;
    image.width = texture.width();
    image.height = texture.height();
    image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
    const auto& pixels = texture.GetPixels32();
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const engine::Color32& c = pixels[static_cast<std::size_t>(image.height - 1 - y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)];
            const std::size_t to = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4;
            image.pixels[to] = c.r;
            image.pixels[to + 1] = c.g;
            image.pixels[to + 2] = c.b;
            image.pixels[to + 3] = c.a;
        }
    }
    return image;
}

}  // namespace

void PlayerProfileGenerator::LoadDesignerData() {
    _namesPool = PseudoPool::Load();
    _picturesPool = PicturesPool::Load();
    _dataStorage = CountriesDataStorage::Load();
}

// Fills the shared slot with the stored nick name. If a view has asked for the profile earlier,
// this call only renames it.
void PlayerProfileGenerator::Start() { GetProfile(DataManager::GetNickName(), "US"); }

std::shared_ptr<PlayerProfile> PlayerProfileGenerator::GetProfile(const std::string& name, std::string_view countryCode) {
    // A reference into the shared slot, so the assignment further down also sets what
    // playerProfile hands out elsewhere.
    std::shared_ptr<PlayerProfile>& profile = playerProfile.get();
    if (profile) {
        // The country code is ignored on this path; a country found later is set through the
        // profile's own Update.
        profile->Update(name);
        return profile;
    }
    // Without a generator the profile is still made and kept, with neither country nor picture, so
    // callers get a non-null result either way.
    PlayerProfileGenerator* self = Instance();
    const CountryData* country = self ? self->_dataStorage.GetCountryData(countryCode) : nullptr;
    SpritePtr picture = self ? self->GetPlayerProfilePicture() : nullptr;
    profile = std::make_shared<PlayerProfile>(name, country, std::move(picture));
    if (const CardManager* cards = CardManager::Instance())
        profile->Update(cards->GetSelectedCards());
    else
        profile->Update(std::vector<PlayerProfile::Card>{});
    return profile;
}

std::shared_ptr<PlayerProfile> PlayerProfileGenerator::GetProfile(const std::string& name, bool includeAnonymePicture,
                                                                  bool includeCards) {
    PlayerProfileGenerator* self = Instance();
    if (!self) {
        engine::Log::Error("PlayerProfileGenerator: no generator in the scene; a nameless profile is made.");
        return std::make_shared<PlayerProfile>(name, nullptr, nullptr);
    }
    const CountryData* country = self->_dataStorage.GetRandomCountryData();
    // The picture comes from the pool and not from the player's stored one; the flag decides
    // whether the anonymous avatar may be drawn too.
    auto profile = std::make_shared<PlayerProfile>(name, country, self->_picturesPool.GetRandomPicture(includeAnonymePicture));
    if (!includeCards) return profile;
    std::vector<PlayerProfile::Card> candidates;
    if (const CardManager* cards = CardManager::Instance()) candidates = cards->GetAllCardsExclude(cards->GetSelectedCards());
    // Once the list is shuffled, the first card found of a type is a random one of that type, so
    // one shuffle serves the three searches below.
    ListUtils::ShuffleList(candidates);
    std::vector<PlayerProfile::Card> dress;
    for (const CardType type : {CardType::Character, CardType::Floatie, CardType::Glider}) {
        const auto it = std::find_if(candidates.begin(), candidates.end(),
                                     [type](const PlayerProfile::Card& c) { return c && c->Settings().type == type; });
        // A type with no card left besides the selected ones is skipped, so a racer may wear fewer
        // than three cards.
        if (it != candidates.end()) dress.push_back(*it);
    }
    profile->Update(dress);
    return profile;
}

// Names are drawn together, so that they can be kept distinct, and each then becomes a full racer
// with cards. An empty names pool gives an empty result whatever the count. From five racers on, a
// second pass spreads the anonymous avatar over the group.
std::vector<std::shared_ptr<PlayerProfile>> PlayerProfileGenerator::GetRandomProfiles(int count) {
    std::vector<std::shared_ptr<PlayerProfile>> result;
    PlayerProfileGenerator* self = Instance();
    if (!self) {
        engine::Log::Error("PlayerProfileGenerator: no generator in the scene; no random profiles.");
        return result;
    }
    self->_picturesPool.ClearPick();
    const std::vector<std::string> names = Kelmor::Pattern::Random::RandomizePseudo::GetRandomPseudos(&self->_namesPool, count, false, 1, -1);
    for (const std::string& name : names) result.push_back(GetProfile(name, true, true));
    if (count < 5) return result;
    // One in five racers keeps the anonymous avatar; a shared budget of retries avoids hitting one
    // that already has it.
    const int k = count / 5;
    const int size = static_cast<int>(result.size());
    const SpritePtr anonym = self->_picturesPool.GetAnonymPicture();
    // The upper end of Range is exclusive, so a draw gives j to size - 2 and the last racer is
    // left out. With 10 racers k is 2: the first draw covers 0 to 8, the second 1 to 8. When no
    // such range is left, j itself is returned, and the checks against size below catch an index
    // past the end.
    const auto draw = [size](int j) { return size - 1 <= j ? j : engine::Random::Range(j, size - 1); };
    // The budget is shared by the whole group, which bounds the loop even if many racers already
    // drew the anonymous picture. Once it is spent, a draw may hit such a racer again, and the
    // group then gains fewer new anonymous avatars than k.
    int budget = 5;
    for (int j = 0; j < k; ++j) {
        int i = draw(j);
        while (i < size && budget > 0 && size > k + 1 && result[static_cast<std::size_t>(i)]->Picture == anonym) {
            --budget;
            i = draw(j);
        }
        if (i < size) result[static_cast<std::size_t>(i)]->Picture = anonym;
    }
    return result;
}

// Draws an opponent as three plain numbers from which GetProfileByIndex can rebuild the same
// profile, as long as the pools keep their order. Without a generator the indexes stay at -1.
ProfileIndexes PlayerProfileGenerator::GetProfileIndexes() {
    ProfileIndexes indexes;
    PlayerProfileGenerator* self = Instance();
    if (!self) return indexes;
    // The name is drawn as text and then looked up, so a name listed twice in the pool gives its
    // first position. The bounds 1 and -1 ask for names of two or more characters.
    indexes.NameIndex = self->_namesPool.IndexOf(self->_namesPool.GetRandomString(1, -1));
    indexes.CountryIndex = self->_dataStorage.IndexOf(self->_dataStorage.GetRandomCountryData());
    indexes.PictureIndex = self->_picturesPool.IndexOf(self->_picturesPool.GetRandomPicture(false));
    return indexes;
}

// Makes a new profile on each call, without cards. An index of -1 for the name gives an empty
// name.
std::shared_ptr<PlayerProfile> PlayerProfileGenerator::GetProfileByIndex(const ProfileIndexes& indexes) {
    PlayerProfileGenerator* self = Instance();
    if (!self) return std::make_shared<PlayerProfile>(std::string{}, nullptr, nullptr);
    return std::make_shared<PlayerProfile>(self->_namesPool.GetStringByIndex(indexes.NameIndex),
                                           self->_dataStorage.GetCountryDataByIndex(indexes.CountryIndex),
                                           self->_picturesPool.GetPictureByIndex(indexes.PictureIndex));
}

// Saving happens before the sprite is made and works on the texture itself, so the stored picture
// doesn't depend on the sprite. A null texture is neither saved nor shown.
PlayerProfileGenerator::SpritePtr PlayerProfileGenerator::ConvertToSprite(const TexturePtr& texture, bool save) {
    if (!texture) return nullptr;
    if (save) SavePlayerProfilePicture(*texture);
    return engine::render::Sprite::Create(
        texture, engine::render::PixelRect{0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())},
        engine::Vector2(0.5f), 100.0f);
}

// Goes through an Image because the scaling is done there, then back to a texture for the PNG
// encoding. The PNG is binary and the store takes text, hence the Base64 step. The new picture
// replaces the one stored before.
void PlayerProfileGenerator::SavePlayerProfilePicture(const engine::render::Texture2D& texture) {
    const engine::device::Image scaled = ImageOf(texture).Scaled(kStoredPictureSize, kStoredPictureSize);
    const std::vector<std::uint8_t> png = TextureOf(scaled)->EncodeToPNG();
    engine::storage::KeyValueStore::SetString(playerProfilePicturePath, engine::system::Base64::Encode(png));
}

// Tells only that some text is stored; whether it decodes to a picture shows in TryLoad.
bool PlayerProfileGenerator::HasProfilePicture() {
    return !engine::storage::KeyValueStore::GetString(playerProfilePicturePath).empty();
}

// Loads the stored picture on the first request instead of at start-up, and falls back to the
// anonymous avatar when there is none or it can't be read.
PlayerProfileGenerator::SpritePtr PlayerProfileGenerator::GetPlayerProfilePicture() {
    if (HasProfilePicture() && !isLoaded) TryLoad();
    return profilePicture ? profilePicture : GetAnonymPicture();
}

void PlayerProfileGenerator::TryLoad() {
    if (isLoaded) return;
    // Set before the decoding, so that a broken picture is tried and logged once and not again on
    // each request.
    isLoaded = true;
    std::vector<std::uint8_t> bytes;
    if (!engine::system::Base64::TryDecode(engine::storage::KeyValueStore::GetString(playerProfilePicturePath), bytes)) {
        engine::Log::Warning("PlayerProfileGenerator: the stored profile picture is not Base64; the anonymous avatar stays.");
        return;
    }
    TexturePtr texture = engine::render::Texture2D::Create(2, 2);
    if (!texture->LoadImage(bytes)) {
        engine::Log::Warning("PlayerProfileGenerator: the stored profile picture does not decode; the anonymous avatar stays.");
        return;
    }
    // The picture has just come from the store, so it isn't saved again. The sprite takes its size
    // from the texture after the load, not from the size given at creation.
    profilePicture = ConvertToSprite(texture, false);
}

void PlayerProfileGenerator::GetPickedImage(engine::ui::Image* imageOut, bool crop) {
    auto& gallery = engine::World::Current()->Service<engine::device::Gallery>();
    // The gallery answers through a callback, and the generator or the image may be gone by then.
    // The Refs are checked inside it, where raw pointers could dangle.
    engine::Ref<PlayerProfileGenerator> self(this);
    engine::Ref<engine::ui::Image> target(imageOut);
    gallery.PickImage("", "image/*", [self, target, crop](std::optional<std::string> path) {
        PlayerProfileGenerator* generator = self.get();
        if (!path || !generator) return;
        const auto& picker = engine::World::Current()->Service<engine::device::Gallery>();
        const std::optional<engine::device::Image> image = picker.LoadImageAtPath(*path, 1024);
        if (!image) {
            engine::Log::Info("Couldn't load texture from " + *path);
            return;
        }
        if (crop) {
            // Nothing is saved yet on this path; the picture is stored when the crop is accepted.
            generator->Crop(target.get(), TextureOf(*image));
        } else if (engine::ui::Image* out = target.get()) {
            out->SetSprite(ConvertToSprite(TextureOf(*image), true));
        } else {
            // With the target image gone, the conversion still runs for its side effect: the
            // picked picture gets stored.
            ConvertToSprite(TextureOf(*image), true);
        }
    });
}

void PlayerProfileGenerator::Crop(engine::ui::Image* imageOut, const TexturePtr& texture) {
    auto& cropper = engine::World::Current()->Service<engine::device::ImageCropper>();
    // Refuses a second cropper on top of an open one, and doesn't open one once a game has
    // started. OnCropFinished isn't raised for such a refused call.
    if (!texture || cropper.IsOpen() || GameManager::GameStarted.get()) return;
    engine::device::CropOptions options;
    options.aspectRatio = 1.0f;
    options.ovalSelection = true;
    options.autoZoom = true;
    engine::Ref<PlayerProfileGenerator> self(this);
    engine::Ref<engine::ui::Image> target(imageOut);
    cropper.Show(ImageOf(*texture), options, [self, target](bool cropped, const engine::device::Image* result) {
        PlayerProfileGenerator* generator = self.get();
        engine::ui::Image* out = target.get();
        if (cropped && result && !result->Empty()) {
            SpritePtr sprite = ConvertToSprite(TextureOf(*result), true);
            if (out) out->SetSprite(sprite);
            // Picture is written straight into the profile, so the event on the next line is what
            // tells the views to redraw.
            if (const auto& profile = playerProfile.get()) profile->Picture = sprite;
            OnPictureChanged->Raise(sprite);
        } else if (out && generator) {
            out->SetSprite(generator->GetAnonymPicture());
        }
        // Raised last on both paths, so listeners find the image and the profile already updated.
        OnCropFinished->Raise();
    });
}
