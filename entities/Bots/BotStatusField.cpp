/*
 * Supplies two text fields to the application's status line, one with the bots' states and one
 * with their cargo sizes. The application gets the functions, not finished strings, and they look
 * the bots up through their singletons when called, so bots may appear or vanish after
 * registration.
 */
#include "entities/Bots/BotStatusField.h"

#include <string>

#include "engine/reflect/EnumNames.h"
#include "engine/runtime/Application.h"
#include "entities/Bots/CollectorBotController.h"
#include "entities/Bots/HelperBotController.h"
#include "entities/Bots/TerminatorBotController.h"

namespace {

template <class Bot>
std::string StateOf() {
    const Bot* bot = Bot::Instance();
    return bot ? std::string(engine::EnumName(bot->CurrentBotState())) : "none";
}

template <class Bot>
std::string CargoOf() {
    const Bot* bot = Bot::Instance();
    return bot ? std::to_string(bot->CarriedParts().size()) : "none";
}

std::string BotsText() {
    return "collector:" + StateOf<CollectorBotController>() + ",helper:" + StateOf<HelperBotController>() +
           ",terminator:" + StateOf<TerminatorBotController>();
}

// The terminator is listed with a state but has no cargo entry.
std::string BotCargoText() {
    return "collector:" + CargoOf<CollectorBotController>() + ",helper:" + CargoOf<HelperBotController>();
}

}  // namespace

void RegisterBotStatusField() {
    static const engine::Application* registeredWith = nullptr;
    engine::Application* application = engine::Application::Current();
    // Without an application nothing is remembered, so a later call can still register the fields.
    if (!application || application == registeredWith)
        return;
    registeredWith = application;
    application->AddStatusField("bots", BotsText);
    application->AddStatusField("bot_cargo", BotCargoText);
}
