#pragma once

#include <string>
#include <string_view>

namespace engine {

// A small key-value store for settings, kept as JSON in DataFolder::Path()/"preferences.json".
// The file is read on first use; changes stay in memory until Save or Flush.
//
// Values are typed: reading a key as another type than it was stored with returns the
// default, as does a missing key. An unreadable or malformed file (too deeply nested or larger
// than 1 MiB included) is logged, moved aside to "preferences.json.corrupt" so nothing is
// overwritten, and the store starts empty. The file keeps one key per line; values the store
// does not read itself are kept as they came, on their key's line.
class Preferences {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    // NaN and infinity cannot be stored in JSON; they are refused with a warning.
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the file now, atomically. False (logged) when the write failed; the changes stay
    // in memory and are written by the next Save or Flush.
    static bool Save();
    // Writes only if something changed since the last write; called at quit.
    static void Flush();

    // Forgets the in-memory store without saving, so the next call reads the file of the
    // current data folder.
    static void ResetForTests();
};

}  // namespace engine
