#pragma once

// The status line's devsection=shown|hidden|none: the options panel's developer section.
void RegisterDeveloperSectionStatusField();
