#pragma once

#include "entities/HelperBotController.h"
#include "foundation/save/BotSaveData.h"

using HelperBotSaveData = BotSaveData<HelperBotController::BotState>;
