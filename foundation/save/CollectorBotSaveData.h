#pragma once

#include "entities/CollectorBotController.h"
#include "foundation/save/BotSaveData.h"

using CollectorBotSaveData = BotSaveData<CollectorBotController::BotState>;
