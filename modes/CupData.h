#pragma once

#include "modes/CupSettings.h"

// One cup of the career at run time. Its progress is stored by the cup career; until that is
// built it lives with the object: 0 locked, 1..levels the race being played, levels + 1 completed.
class CupData {
public:
    explicit CupData(CupSettings settings, int progress = 1) : Settings(std::move(settings)), _progress(progress) {}

    CupSettings Settings;

    int GetProgress() const { return _progress; }
    void SetProgress(int progress) { _progress = progress; }
    bool IsCompleted() const { return _progress > Settings.levels; }
    // The race being played is the cup's last.
    bool IsLastRace() const { return _progress == Settings.levels; }

private:
    int _progress = 1;
};
