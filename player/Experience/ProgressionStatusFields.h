#pragma once

// Adds "level", "xp" and "health" to the running application's status line, once per
// application.
void RegisterProgressionStatusFields();
