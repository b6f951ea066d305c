#pragma once

#include "cards/CardRarity.h"
#include "ui/state/StateSwitcher.h"

// The rarity look of a chest in the chest slot and the chest popup.
class CardRarityStateSwitcher : public StateSwitcher<CardRarity> {};
