/*
 * Polls the legacy coin count each frame and raises one event per difference, whether the count
 * rose or fell.
 */
#include "core/currency/MoneyControl.h"

#include "core/EventBus.h"
#include "core/data/DataManager.h"
#include "core/utils/Utilities.h"

void MoneyControl::Start() {
    Utilities::Invoke(*this, [this] { _coins = DataManager::GetCoins(); }, 1.0f);
}

void MoneyControl::Update() {
    const int coins = DataManager::GetCoins();
    if (coins == _coins) return;
    _coins = coins;
    EventBus::OnMoneyEarned->Raise();
}
