#pragma once

#include "platform/json/Json.h"
#include "platform/runtime/Component.h"

// Maps the length of a burst of toasters onto an effect strength.
struct SequenceEffectConfig {
    float minEffectValue = 1.0f;
    float maxEffectValue = 1.0f;
    int minSequenceLength = 1;
    int maxSequenceLength = 1;

    // Linear from the min value at the min length to the max value at the max length, clamped.
    float GetEffectValue(int sequenceLength) const;

    SD_JSON_RECORD(SequenceEffectConfig, minEffectValue, maxEffectValue, minSequenceLength, maxSequenceLength)
};

// An effect played for each item of a burst, stronger the longer the burst runs.
class SequentialEffectController : public engine::Component {
public:
    SequenceEffectConfig _config;

    void ResetSequence() { _currentSequenceLength = 0; }
    void PlayEffect() { PlayEffect(_config.GetEffectValue(++_currentSequenceLength)); }
    int CurrentSequenceLength() const { return _currentSequenceLength; }

protected:
    virtual void PlayEffect(float effectValue) = 0;

private:
    int _currentSequenceLength = 0;
};

// The toaster sound at a pitch rising with the burst.
class SequenceSoundPlayer : public SequentialEffectController {
protected:
    void PlayEffect(float effectValue) override;
};

// A toaster vibration growing with the burst.
class SequenceHapticsController : public SequentialEffectController {
protected:
    void PlayEffect(float effectValue) override;
};
