#pragma once

#include "entities/data/CollectorBotTypes.h"
#include "foundation/data/BotSaveData.h"

using CollectorBotSaveData = BotSaveData<CollectorBotTypes::BotState>;
