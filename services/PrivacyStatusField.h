#pragma once

// "privacy=unset|13plus|under13:allowed|refused": the age gate's answer and the personal-data
// choice, for the headless status line.
void RegisterPrivacyStatusField();
