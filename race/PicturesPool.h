#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/render/Sprite.h"

// Designer asset: the pictures random racers are given and the anonymous avatar. Pictures handed
// out since the last ClearPick are avoided (a few retries), so they seldom repeat within a race.
class PicturesPool {
public:
    using SpritePtr = std::shared_ptr<engine::render::Sprite>;

    SpritePtr _pictureAnonym;
    std::vector<SpritePtr> _pictures;
    std::vector<int> picked;
    int tries = 0;

    SpritePtr GetPictureByIndex(int index) const;
    // The last picture is never drawn. With `includeAnonym`, once every picture count is used up
    // and the retries failed, the anonymous avatar.
    SpritePtr GetRandomPicture(bool includeAnonym);
    SpritePtr GetAnonymPicture() const { return _pictureAnonym; }
    SpritePtr GetPlayerPicture() const { return _pictureAnonym; }
    void ClearPick();
    // Position in the pictures, -1 when absent.
    int IndexOf(const SpritePtr& picture) const;

    static constexpr std::string_view DataFile = "profiles/PicturesPool.json";
    // The designer file; a missing or unreadable one is logged and gives an empty pool.
    static PicturesPool Load();
};
