#pragma once

#include <string>
#include <vector>

#include "core/SingletonMB.h"
#include "modes/CupData.h"

// One-instance career of ordered cups. The cups, the running cup number and the career race
// number are here; storing them, iterations and the cup events come with the cup career.
class CupManager : public SingletonMB<CupManager> {
public:
    // The cups in career order (designer data).
    std::vector<CupData> cups;

    // 1-based running number of the cup being played.
    int CurrentCupNumber() const { return _currentCupNumber; }
    void SetCurrentCupNumber(int number) { _currentCupNumber = number < 1 ? 1 : number; }
    // The cup being played (the list wraps over repeated series); null without cups.
    CupData* CurrentCup();
    const CupData* CurrentCup() const;
    // 1 for the first race: the levels of the completed cups before the current one plus its
    // progress.
    int GetCurrentRaceNumber() const;
    // The world of the cup before the current one, wrapping over the list.
    std::string GetPreviousCupWorldId() const;
    // Advances the current cup by one race.
    void AddCurrentCupProgress();

private:
    int CurrentIndex() const;
    int _currentCupNumber = 1;
};
