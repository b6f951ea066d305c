#pragma once

#include <functional>

#include "cards/CardPack.h"
#include "cards/CardRarity.h"
#include "core/SingletonMB.h"

namespace Trevant::Features::Cards {

// The one entry that opens rarity packs while the skin shop is on. Started for the missions'
// medal track: no pack screen is built yet, so a pack opens empty and completes at once.
class CardPackManager : public SingletonMB<CardPackManager> {
public:
    // `onCompleteCallBack` (may be empty) runs when the player leaves the pack screen.
    void OpenCardPack(::CardRarity cardPackRarity, std::function<void()> onCompleteCallBack,
                      ScreenPlacement screenPlacement) {
        (void)cardPackRarity;
        (void)screenPlacement;
        if (onCompleteCallBack) onCompleteCallBack();
    }
};

}  // namespace Trevant::Features::Cards
