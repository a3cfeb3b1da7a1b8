#pragma once

// Adds "help=PAGE/PAGES:done" (or ":open") to the headless status line while the how-to-play
// tutorial is in progress, the page counted from 1 and the checkpoint of that page after the
// colon; "help=none" otherwise.
void RegisterTutorialStatusField();
