#pragma once

#include "entities/data/HelperBotTypes.h"
#include "foundation/data/BotSaveData.h"

using HelperBotSaveData = BotSaveData<HelperBotTypes::BotState>;
