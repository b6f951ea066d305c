#include "modes/CupManager.h"

int CupManager::CurrentIndex() const {
    if (cups.empty()) return -1;
    return (_currentCupNumber - 1) % static_cast<int>(cups.size());
}

CupData* CupManager::CurrentCup() {
    const int index = CurrentIndex();
    return index < 0 ? nullptr : &cups[static_cast<std::size_t>(index)];
}

const CupData* CupManager::CurrentCup() const {
    const int index = CurrentIndex();
    return index < 0 ? nullptr : &cups[static_cast<std::size_t>(index)];
}

int CupManager::GetCurrentRaceNumber() const {
    const int index = CurrentIndex();
    if (index < 0) return 1;
    int number = 0;
    for (int i = 0; i < index; ++i) number += cups[static_cast<std::size_t>(i)].Settings.levels;
    return number + cups[static_cast<std::size_t>(index)].GetProgress();
}

std::string CupManager::GetPreviousCupWorldId() const {
    const int index = CurrentIndex();
    if (index < 0) return {};
    const int count = static_cast<int>(cups.size());
    return cups[static_cast<std::size_t>((index + count - 1) % count)].Settings.worldId;
}

void CupManager::AddCurrentCupProgress() {
    if (CupData* cup = CurrentCup()) cup->SetProgress(cup->GetProgress() + 1);
}
