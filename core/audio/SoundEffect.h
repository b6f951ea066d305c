#pragma once

#include <memory>
#include <vector>

#include "core/SingletonMB.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"

// The older player of named game sounds on audio sources of its own. Unless noted, a sound plays
// once on _audioSource and nothing plays while the stored "SFXMuted" is 1 (read at every call).
class SoundEffect : public SingletonMB<SoundEffect> {
public:
    using Clip = std::shared_ptr<const engine::audio::AudioClip>;

    float masterVolume = 1.0f;
    engine::Ref<engine::audio::AudioSource> _audioSource;
    engine::Ref<engine::audio::AudioSource> _pitchedAudioSource;

    Clip freeze, rubberDuck, shield, rouletteClick, environmentUnlock, cheers, claps, win, lose, countdown,
        countdownGo, toasterShow, starCollected, collectedRewards, speedBoostPickup, speedBoostActive,
        MissionComplete, ChestOpen, PassiveClaim, KeySpawn, Upgrade, DuckHitSFX, victoryBannerFirst,
        victoryBannerSecond, victoryBannerThird, victoryBannerLose, victoryScreenCoinAdd, environmentReach,
        otherPlayersReachedFinishline, ElectricPowerupActivated, ElectrocutedEnemy;
    std::vector<Clip> playerReactionsFromBehindTouch;
    std::vector<Clip> aiHitBehinds;
    std::vector<Clip> opponentScream;
    std::vector<Clip> opponentIceBreak;

    // Only during a race.
    void Play_Freeze();
    void Play_RubberDuck();
    void Play_Shield();
    void Play_RouletteClick();

    void Play_WorldsRouletteClick();
    void Play_RarityClick();
    void Play_ToasterShow(float pitch);
    void Play_StarCollected();
    void Play_CollectedRewards();
    void Play_Lose();
    void Play_EnvironmentUnlock();
    void Play_Countdown();
    void Play_CountdownGo();
    void Play_EnvironmentReach();
    void Play_VictoryScreenCoinAdd();
    void PlayMissionComplete();
    void PlayPassiveClaim();
    void PlayKeySpawn();
    void PlayUpgrade();
    void Play_WinJingle();
    // The win jingle, then claps and cheers after 1.5 s.
    void Play_Win();
    void Play_Cheering();
    void Play_SpeedBoostPickup();
    void Stop_SpeedBoost();
    void Play_TouchPlayerFromBehind();
    void Play_AIHitBehind();
    // An ice break while the power-ups feature is on and the opponents are frozen, else a scream.
    void Play_OpponentScream();
    void PlayChestOpen(float ratio);
    // victoryBannerFirst, Second, Third for 0, 1, 2; victoryBannerLose for any other.
    void Play_WinPosition(int pos);

    // These ignore the mute flag.
    void PlayDuckHitSFX();
    void OtherPlayerReachedFinishLine();
    void PLayeElectrocutedEnemy();
    void PlayElectricPowerupActivated();

    void SetMasterVolume(float volume);

    static bool IsStoredSFXMuted();

private:
    void PlayOnce(const Clip& clip, float volumeScale = 1.0f);
    void PlayUnlessMuted(const Clip& clip);
    void PlayRandomOf(const std::vector<Clip>& clips, const char* listName);
    engine::Routine CheersSequence(float delay);
};
