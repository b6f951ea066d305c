#pragma once

// The kinds of cards.
enum class CardType : int { Character = 0, Floatie = 1, Glider = 2, Currency = 3, AdsFreePeriod = 4 };
