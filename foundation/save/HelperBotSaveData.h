#pragma once

#include "entities/HelperBotTypes.h"
#include "foundation/save/BotSaveData.h"

using HelperBotSaveData = BotSaveData<HelperBotTypes::BotState>;
