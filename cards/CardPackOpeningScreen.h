#pragma once

#include <functional>

#include "cards/CardPack.h"
#include "ui/views/UIScreen.h"

// The pack opening while the skin shop is off. Started for the missions' medal track: the cards
// are not dealt yet, so a sequence ends at once on its continue callback.
class CardPackOpeningScreen : public Trevant::UISystem::UIScreen {
public:
    using CardPack = Trevant::Features::Cards::CardPack;

    engine::TypeKey Type() const override { return engine::TypeKey::Of<CardPackOpeningScreen>(); }

    // `callback` (may be empty) is what continue runs for the placement.
    void StartCardPackSequence(const CardPack& cardPack, ScreenPlacement screenPlacement, std::function<void()> callback) {
        (void)cardPack;
        (void)screenPlacement;
        if (callback) callback();
    }
};
