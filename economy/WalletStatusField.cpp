/*
 * Puts the banked balances on the status line through a callback that looks the wallet up each
 * time it runs, so the field can be added before a wallet exists.
 */
#include "economy/WalletStatusField.h"

#include <string>

#include "economy/CurrencyController.h"
#include "engine/runtime/Application.h"

namespace {

std::string BankedStatusText() {
    const CurrencyController* wallet = CurrencyController::Instance();
    const std::string banked = wallet ? wallet->BankedText() : std::string();
    return banked.empty() ? std::string("none") : banked;
}

}  // namespace

void RegisterWalletStatusField() {
    // Holds only the latest application, so a new current one gets the field too.
    static const engine::Application* registeredWith = nullptr;
    engine::Application* application = engine::Application::Current();
    if (!application || application == registeredWith)
        return;
    registeredWith = application;
    application->AddStatusField("banked", BankedStatusText);
}
