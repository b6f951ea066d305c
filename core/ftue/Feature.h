/*
 * Gives each first-time-flow step its own bit of a 32-bit integer, so a set of steps is stored as
 * one number: 13 is 1 + 4 + 8, Shop with PowerUps and Cups. The operators cast to the integer and
 * back because a scoped enum has no bit operators of its own.
 */
#pragma once

#include <cstdint>

#include "platform/system/EnumTable.h"

namespace Trevant::Features::FTUE {

// The first-time-flow steps, as a flag set.
enum class Feature : std::int32_t {
    // HasAll is true for every set when None is requested, since no bit is asked for.
    None = 0,
    Shop = 1,
    Cards = 2,
    PowerUps = 4,
    Cups = 8,
    StartBoost = 16,
    Missions = 32,
    SpecialOffer = 64,
    SkipIts = 128,
    GemRevive = 256,
    JurassicRace = 512,
    LocalNotification = 1024,
    Leagues = 2048,
    EndlessMode = 4096,
    RewardBubble = 8192,
    AppRating = 16384,
    Bundles = 32768,
};
SD_FLAGS(Feature, None, Shop, Cards, PowerUps, Cups, StartBoost, Missions, SpecialOffer, SkipIts, GemRevive,
         JurassicRace, LocalNotification, Leagues, EndlessMode, RewardBubble, AppRating, Bundles)

constexpr Feature operator|(Feature a, Feature b) {
    return static_cast<Feature>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr Feature operator&(Feature a, Feature b) {
    return static_cast<Feature>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
// The complement also sets bits that no step uses, so it serves as a mask: 15 & ~13 leaves 2,
// Cards.
constexpr Feature operator~(Feature a) { return static_cast<Feature>(~static_cast<std::int32_t>(a)); }
// Every requested bit is set in `features`.
constexpr bool HasAll(Feature features, Feature requested) { return (features & requested) == requested; }

}  // namespace Trevant::Features::FTUE
