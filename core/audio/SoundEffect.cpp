/*
 * Plays named game sounds through a few shared helpers. The usual path is a Play method that
 * passes its own gate, such as a started race or a feature switch, and then calls PlayUnlessMuted
 * or PlayRandomOf, which read the stored mute flag and end in PlayOnce on the main source. Claps
 * and cheers run as a routine because they are spaced in time. Sounds that ignore the flag call
 * PlayOnce or the source directly.
 */
#include "core/audio/SoundEffect.h"

#include <string>

#include "core/features/FeatureManager.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/storage/KeyValueStore.h"
#include "powerups/PowerUpsManager.h"
#include "race/GameManager.h"

bool SoundEffect::IsStoredSFXMuted() { return engine::storage::KeyValueStore::GetInt("SFXMuted") == 1; }

void SoundEffect::PlayOnce(const Clip& clip, float volumeScale) {
    // Without a source the sound is silently dropped, so callers need no check of their own.
    if (_audioSource) _audioSource->PlayOneShot(clip, volumeScale);
}

void SoundEffect::PlayUnlessMuted(const Clip& clip) {
    if (IsStoredSFXMuted()) return;
    PlayOnce(clip);
}

void SoundEffect::PlayRandomOf(const std::vector<Clip>& clips, const char* listName) {
    if (IsStoredSFXMuted()) return;
    // The mute test comes first, so an empty list is logged only when a sound would otherwise have
    // played.
    if (clips.empty()) {
        engine::Log::Error(std::string("SoundEffect: the clip list ") + listName + " is empty");
        return;
    }
    // The draw relies on Range leaving out its upper bound: with 4 clips the index must be 0 to 3.
    PlayOnce(clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))]);
}

void SoundEffect::Play_Freeze() {
    // Outside a started race the call ends here without reading the stored flag.
    if (GameManager::GameStarted) PlayUnlessMuted(freeze);
}
void SoundEffect::Play_RubberDuck() {
    if (GameManager::GameStarted) PlayUnlessMuted(rubberDuck);
}
void SoundEffect::Play_Shield() {
    if (GameManager::GameStarted) PlayUnlessMuted(shield);
}
void SoundEffect::Play_RouletteClick() {
    if (GameManager::GameStarted) PlayUnlessMuted(rouletteClick);
}

void SoundEffect::Play_WorldsRouletteClick() { PlayUnlessMuted(rouletteClick); }
void SoundEffect::Play_RarityClick() { PlayUnlessMuted(rouletteClick); }

void SoundEffect::Play_ToasterShow(float pitch) {
    if (IsStoredSFXMuted() || !_pitchedAudioSource) return;
    // Pitch is set on the source, so this sound has a source of its own and those on _audioSource
    // keep their pitch.
    _pitchedAudioSource->SetPitch(pitch);
    _pitchedAudioSource->PlayOneShot(toasterShow);
}

void SoundEffect::Play_StarCollected() { PlayUnlessMuted(starCollected); }
void SoundEffect::Play_CollectedRewards() { PlayUnlessMuted(collectedRewards); }
void SoundEffect::Play_Lose() { PlayUnlessMuted(lose); }
void SoundEffect::Play_EnvironmentUnlock() { PlayUnlessMuted(environmentUnlock); }
void SoundEffect::Play_Countdown() { PlayUnlessMuted(countdown); }
void SoundEffect::Play_CountdownGo() { PlayUnlessMuted(countdownGo); }
void SoundEffect::Play_EnvironmentReach() { PlayUnlessMuted(environmentReach); }
void SoundEffect::Play_VictoryScreenCoinAdd() { PlayUnlessMuted(victoryScreenCoinAdd); }
void SoundEffect::PlayMissionComplete() { PlayUnlessMuted(MissionComplete); }
void SoundEffect::PlayPassiveClaim() { PlayUnlessMuted(PassiveClaim); }
void SoundEffect::PlayKeySpawn() { PlayUnlessMuted(KeySpawn); }
void SoundEffect::PlayUpgrade() { PlayUnlessMuted(Upgrade); }
void SoundEffect::Play_WinJingle() { PlayUnlessMuted(win); }

void SoundEffect::Play_Win() {
    if (IsStoredSFXMuted()) return;
    PlayOnce(win);
    // The routine's delay runs alongside the jingle: claps come 1.5 s after its start and cheers
    // at 1.7 s.
    StartRoutine(CheersSequence(1.5f));
}

void SoundEffect::Play_Cheering() {
    if (IsStoredSFXMuted()) return;
    StartRoutine(CheersSequence(0.0f));
}

// Waits for the delay, plays the claps, then the cheers 0.2 s later. The flag is read once, before
// the first wait, and not again between the sounds.
engine::Routine SoundEffect::CheersSequence(float delay) {
    if (engine::storage::KeyValueStore::GetInt("SFXMuted") != 0) co_return;
    co_await engine::WaitForSeconds(delay);
    PlayOnce(claps);
    co_await engine::WaitForSeconds(0.2f);
    PlayOnce(cheers);
}

void SoundEffect::Play_SpeedBoostPickup() {
    if (IsStoredSFXMuted()) return;
    PlayOnce(speedBoostPickup);
    PlayOnce(speedBoostActive);
}

void SoundEffect::Stop_SpeedBoost() {
    if (IsStoredSFXMuted()) return;
    if (_audioSource) _audioSource->Stop();
}

void SoundEffect::Play_TouchPlayerFromBehind() {
    // This feature switch is separate from the mute flag, which PlayRandomOf still tests
    // afterwards.
    if (!FeatureManager::Configuration().SoundEffects()) return;
    PlayRandomOf(playerReactionsFromBehindTouch, "playerReactionsFromBehindTouch");
}

void SoundEffect::Play_AIHitBehind() { PlayRandomOf(aiHitBehinds, "aiHitBehinds"); }

void SoundEffect::Play_OpponentScream() {
    const PowerUpsManager* powerUps = PowerUpsManager::Instance();
    // Without a PowerUpsManager instance the opponents count as not frozen, so a scream is chosen.
    const bool frozen = static_cast<bool>(FeatureManager::Configuration().PowerUps) && powerUps && powerUps->isFreezed;
    if (frozen) {
        PlayRandomOf(opponentIceBreak, "opponentIceBreak");
    } else {
        PlayRandomOf(opponentScream, "opponentScream");
    }
}

void SoundEffect::PlayChestOpen(float ratio) {
    if (IsStoredSFXMuted()) return;
    // The ratio is passed on as the volume scale, unclamped here.
    PlayOnce(ChestOpen, ratio);
}

// Positions count from zero: 2 is third place, while 3 or a negative value gets the losing banner.
void SoundEffect::Play_WinPosition(int pos) {
    switch (pos) {
        case 0: PlayUnlessMuted(victoryBannerFirst); break;
        case 1: PlayUnlessMuted(victoryBannerSecond); break;
        case 2: PlayUnlessMuted(victoryBannerThird); break;
        default: PlayUnlessMuted(victoryBannerLose); break;
    }
}

void SoundEffect::PlayDuckHitSFX() {
    if (!_audioSource) return;
    // Assigns the clip to the source itself instead of handing it to PlayOneShot, so it replaces
    // the clip the source held.
    _audioSource->SetClip(DuckHitSFX);
    _audioSource->Play();
}

void SoundEffect::OtherPlayerReachedFinishLine() { PlayOnce(otherPlayersReachedFinishline, 1.0f); }
void SoundEffect::PLayeElectrocutedEnemy() { PlayOnce(ElectrocutedEnemy, 1.0f); }
void SoundEffect::PlayElectricPowerupActivated() { PlayOnce(ElectricPowerupActivated, 1.0f); }

void SoundEffect::SetMasterVolume(float volume) {
    masterVolume = volume;
    // Only the main source follows the new volume; _pitchedAudioSource keeps its own.
    if (_audioSource) _audioSource->SetVolume(volume);
}
