/*
 * Gives each effect kind of the audio library a fixed number and lists the same kinds by name for
 * the enum table.
 */
#pragma once

#include "platform/system/EnumTable.h"

// The named effect kinds of the audio library; designer data refers to them by value.
enum class SFXAudioType : int {
    // Designer data holds these numbers, so a kind must keep its value: a new one takes an unused
    // number from 30 up, and renumbering would make existing data mean another sound.
    buttonClick = 0,
    bumpBotSide = 1,
    jumpOffTube = 2,
    jumpOnTube = 3,
    boosterPick = 4,
    bumpBotBack = 5,
    bumpBox = 6,
    waterJetTrigger = 7,
    bumpPlayerBack = 8,
    finishWaterSplash = 9,
    die = 10,
    gliderPickup = 11,
    specialOfferBuy = 12,
    specialOfferPopUp = 13,
    revive = 14,
    fallOnGround = 15,
    packReveal = 16,
    movementSwoosh = 17,
    cardReveal = 18,
    cardPlace = 19,
    pop = 20,
    gliderJump = 21,
    floatieLand = 22,
    upgrade = 23,
    missionComplete = 24,
    cheer = 25,
    pouf = 26,
    sparkles = 27,
    startBoost = 28,
    startBoostBuildUp = 29,
};
// Repeats the enumerators in declaration order; a new kind has to be added here too.
SD_ENUM(SFXAudioType, buttonClick, bumpBotSide, jumpOffTube, jumpOnTube, boosterPick, bumpBotBack, bumpBox,
        waterJetTrigger, bumpPlayerBack, finishWaterSplash, die, gliderPickup, specialOfferBuy, specialOfferPopUp,
        revive, fallOnGround, packReveal, movementSwoosh, cardReveal, cardPlace, pop, gliderJump, floatieLand, upgrade,
        missionComplete, cheer, pouf, sparkles, startBoost, startBoostBuildUp)
