#pragma once

// "language=EN": the saved language, for the headless status line.
void RegisterLanguageStatusField();
