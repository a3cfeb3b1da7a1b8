#pragma once

// Adds "events=N" to the headless status line: the analytics events the SDK stand-in recorded
// in this run. Safe to call more than once: each application gets the field once.
void RegisterAnalyticsStatusField();
