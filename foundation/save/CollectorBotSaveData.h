#pragma once

#include "entities/CollectorBotTypes.h"
#include "foundation/save/BotSaveData.h"

using CollectorBotSaveData = BotSaveData<CollectorBotTypes::BotState>;
