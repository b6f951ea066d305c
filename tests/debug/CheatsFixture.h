/*
 * Builds the world that the cheat tests share: a feature configuration, a wallet, both cheat
 * managers on one object, then the two console pages. The configuration is shared with the
 * FeatureManager, so a test that alters it changes what the managers see. The component pointers
 * do not own what they point to and hold only while their objects live.
 */
#pragma once

#include <memory>

#include "core/currency/CurrencyManager.h"
#include "core/features/FeatureManager.h"
#include "debug/CheatsManager.h"
#include "debug/CheatsMenu.h"
#include "debug/DebugConsoleSettings.h"
#include "debug/UACustomizationManager.h"
#include "debug/UACustomizationMenu.h"
#include "platform/console/PageConsole.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/testing/WorldTest.h"

// The cheat managers with a wallet, the two pages in a console of their own, the debug console on.
class CheatsFixture : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        DebugConsoleSettings::SetEnabled(true);
        features = std::make_shared<Trevant::Features::FeatureConfiguration>();
        CreateObject("FeatureManager").AddComponent<FeatureManager>().SetConfiguration(features);
        wallet = &CreateObject("Wallet").AddComponent<CurrencyManager>();
        engine::GameObject& debug = CreateObject("CheatsManager");
        cheats = &debug.AddComponent<CheatsManager>();
        ua = &debug.AddComponent<UACustomizationManager>();
        console.AddPage(std::make_shared<CheatsMenu>());
        console.AddPage(std::make_shared<UACustomizationMenu>());
        // Lets the managers have their first frame before a test body runs, so tests start with
        // them ready.
        StepFrames(1);
    }

    int Coins() const { return wallet->GetBalance(CurrencyType::Coins); }

    std::shared_ptr<Trevant::Features::FeatureConfiguration> features;
    CurrencyManager* wallet = nullptr;
    CheatsManager* cheats = nullptr;
    UACustomizationManager* ua = nullptr;
    engine::console::PageConsole console;
};
