/*
 * Registers the two components whose classes are written wholly in headers.
 */
#include "devtools/credits/QAPublishingTool.h"
#include "devtools/credits/ScriptTemplate.h"

HOPLIN_REGISTER_COMPONENT(QAPublishingTool);
HOPLIN_REGISTER_COMPONENT(ScriptTemplate);
