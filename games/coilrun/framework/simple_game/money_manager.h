#pragma once
// The money balance, always read from the preference store ("Money", an int). Nothing in the game
// earns money yet; the balance is shown as stored. Additions saturate.

#include "engine/core/event.h"
#include "engine/core/single_instance.h"

namespace coilrun::GameFramework::SimpleGame {

class MoneyManager : public engine::SingleInstance<MoneyManager> {
public:
    static constexpr const char* money_saveKey = "Money";

    static inline engine::Event<> onMoneyChange;

    // 0 when none is stored.
    static int Money();
    static void SetMoney(int value);
    static void AddMoney(int value);

    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace coilrun::GameFramework::SimpleGame
