/*
 * Loads avatar sprites and hands them out by index or at random. Random draws share the picked
 * list, which grows with each picture drawn until ClearPick empties it. Indices follow the data
 * file's order.
 */
#include "race/PicturesPool.h"

#include <algorithm>

#include "platform/runtime/Random.h"
#include "core/utils/DataFile.h"
#include "platform/runtime/Log.h"
#include "platform/system/Format.h"
#include "race/ProfileAssets.h"

namespace {

struct PicturesFile {
    std::string _pictureAnonym;
    std::vector<std::string> _pictures;
    SD_JSON_RECORD(PicturesFile, _pictureAnonym, _pictures)
};

}  // namespace

PicturesPool::SpritePtr PicturesPool::GetPictureByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(_pictures.size())) return nullptr;
    return _pictures[static_cast<std::size_t>(index)];
}

PicturesPool::SpritePtr PicturesPool::GetRandomPicture(bool includeAnonym) {
    if (_pictures.empty()) return _pictureAnonym;
    const int upper = static_cast<int>(_pictures.size()) - 1;
    const auto isPicked = [this](int i) { return std::find(picked.begin(), picked.end(), i) != picked.end(); };
    tries = 0;
    int i = engine::Random::Range(0, upper);
    // At most five redraws, then a repeat is accepted, so the loop ends even when every index is
    // taken.
    while (isPicked(i) && tries < 5) {
        ++tries;
        i = engine::Random::Range(0, upper);
    }
    // The picked list counts draws, repeats included: with 4 pictures, the anonymous avatar needs
    // 4 earlier draws and all five retries spent.
    if (includeAnonym && picked.size() >= _pictures.size() && tries > 4) return _pictureAnonym;
    picked.push_back(i);
    return _pictures[static_cast<std::size_t>(i)];
}

void PicturesPool::ClearPick() {
    picked.clear();
    tries = 0;
}

int PicturesPool::IndexOf(const SpritePtr& picture) const {
    // Matches the same sprite object, not equal image content; a null picture gives -1 even if the
    // list holds a null.
    const auto it = std::find(_pictures.begin(), _pictures.end(), picture);
    return (picture && it != _pictures.end()) ? static_cast<int>(it - _pictures.begin()) : -1;
}

PicturesPool PicturesPool::Load() {
    const auto file = Trevant::Common::Utils::LoadDataFile<PicturesFile>("PicturesPool", DataFile);
    PicturesPool pool;
    pool._pictureAnonym = profile_assets::NamedSprite(file._pictureAnonym);
    for (const std::string& name : file._pictures) pool._pictures.push_back(profile_assets::NamedSprite(name));
    return pool;
}
