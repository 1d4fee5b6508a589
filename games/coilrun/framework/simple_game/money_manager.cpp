/*
 * Works on the balance straight in the preference store, with no copy in memory, so the static
 * calls need no instance. SetMoney raises its event after the write, so a listener that reads
 * Money gets the new balance.
 */
#include "games/coilrun/framework/simple_game/money_manager.h"

#include "engine/core/math.h"
#include "engine/prefs/prefs.h"
#include "games/coilrun/framework/store/stored_count.h"

namespace coilrun::GameFramework::SimpleGame {

int MoneyManager::Money() {
    return ReadStoredCount(money_saveKey);
}

void MoneyManager::SetMoney(int value) {
    engine::Prefs::SetInt(money_saveKey, value);
    onMoneyChange.Invoke();
}

void MoneyManager::AddMoney(int value) {
    SetMoney(engine::SaturatingAdd(Money(), value));
}

void MoneyManager::OnCreate() {
    ClaimInstance(engine::kFirstWinsWarned);
}

void MoneyManager::OnDestroy() {
    ReleaseInstance();
}

}  // namespace coilrun::GameFramework::SimpleGame
