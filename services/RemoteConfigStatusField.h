#pragma once

// "config=VERSION:live|cached|builtin": the version of the data in play and where it came from
// (this run's fetch, the cache of an earlier run, or the built-in tables).
void RegisterRemoteConfigStatusField();
