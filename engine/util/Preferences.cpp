/*
 * Keeps settings in one in-memory JSON object that is loaded from disk the first time a value is
 * needed. The public methods go through WithStore, which holds the lock for the whole operation,
 * and nearly all reach the data through Values, which does the loading. Reads convert with AsInt,
 * AsFloat or AsString and fall back to the caller's default. Writes change memory and set
 * hasUnsavedChanges, which Flush checks before it writes the file.
 */
#include "engine/util/Preferences.h"

#include <cmath>
#include <limits>
#include <mutex>
#include <optional>
#include <system_error>

#include "engine/reflect/Json.h"
#include "engine/reflect/JsonText.h"
#include "engine/util/DataFolder.h"
#include "engine/util/Files.h"
#include "engine/util/Log.h"

namespace engine {

namespace {

constexpr const char* kFileName = "preferences.json";
constexpr const char* kCorruptSuffix = ".corrupt";
// Settings take a few hundred bytes; anything near this is not a file the game wrote.
constexpr std::size_t kMaxFileBytes = 1024 * 1024;

// isLoaded tells a store not yet read from one that was read and is empty. hasUnsavedChanges means
// memory may differ from the file.
struct Store {
    Json values = Json::object();
    bool isLoaded = false;
    bool hasUnsavedChanges = false;
};

struct GuardedStore {
    std::mutex mutex;
    Store store;
};

// Not inside the template below, which would give every instantiation its own store.
GuardedStore& TheGuardedStore() {
    static GuardedStore guarded;
    return guarded;
}

// Runs `use` on the store with its lock held.
template <class Use>
auto WithStore(Use use) {
    GuardedStore& guarded = TheGuardedStore();
    // The mutex is not recursive, so `use` must not call WithStore or a public Preferences method,
    // or the thread would deadlock on itself.
    const std::lock_guard lock(guarded.mutex);
    return use(guarded.store);
}

std::filesystem::path StorePath() {
    return DataFolder::Path() / kFileName;
}

void MoveAside(const std::filesystem::path& path) {
    std::filesystem::path aside = path;
    // Appends to the file name itself, giving preferences.json.corrupt; the / operator would name
    // a file inside a folder instead.
    aside += kCorruptSuffix;
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    if (error) {
        Log::Error("Preferences: could not move '" + path.string() + "' aside: " + error.message());
    }
}

Json ReadStoreFile(const std::filesystem::path& path) {
    // A missing file is the normal first start, so it gives an empty store without a warning.
    if (!FileExists(path)) {
        return Json::object();
    }
    std::string text;
    std::optional<Json> parsed;
    if (ReadTextFileUpTo(path, kMaxFileBytes, text)) {
        parsed = ParseJsonText(text, nullptr);
    }
    // A failed read leaves parsed empty, so it shares this path with malformed text and with valid
    // JSON that is no object, such as [1, 2].
    if (!parsed || !parsed->is_object()) {
        Log::Warning("Preferences: '" + path.string() +
                     "' is not a readable JSON object; starting with no preferences");
        MoveAside(path);
        return Json::object();
    }
    return std::move(*parsed);
}

// Only called inside WithStore.
Json& Values(Store& store) {
    if (!store.isLoaded) {
        store.values = ReadStoreFile(StorePath());
        // Set even when the file was rejected, so a bad file is reported and moved aside once, not
        // on every access.
        store.isLoaded = true;
    }
    return store.values;
}

template <class Read>
auto ReadValue(std::string_view key, Read read) {
    return WithStore([&](Store& store) {
        const Json& values = Values(store);
        const auto found = values.find(std::string(key));
        // The converters return an optional, so a missing key yields the same empty result as a
        // value of the wrong type.
        return found == values.end() ? decltype(read(*found)){} : read(*found);
    });
}

void WriteValue(std::string_view key, Json value) {
    WithStore([&](Store& store) {
        Values(store)[std::string(key)] = std::move(value);
        store.hasUnsavedChanges = true;
    });
}

// Parsed non-negative numbers are held as unsigned, while values set from an int are signed, so
// both forms must be handled. Unsigned is tested first because is_number_integer is true for it
// too: 18446744073709551615 read as a signed 64-bit number would become -1 and pass the range
// check. A stored 3000000000 exceeds 2147483647 and gives no value.
std::optional<int> AsInt(const Json& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                   ? std::optional<int>(static_cast<int>(number))
                   : std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()
                   ? std::optional<int>(static_cast<int>(number))
                   : std::nullopt;
    }
    return std::nullopt;
}

std::optional<float> AsFloat(const Json& value) {
    // Integers do not count as floats: a stored 3 gives the default, a stored 3.0 is read.
    if (!value.is_number_float()) {
        return std::nullopt;
    }
    const auto number = value.get<double>();
    // The range is checked before narrowing, since converting a double such as 1e300 to float is
    // undefined behaviour.
    return std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max()
               ? std::optional<float>(static_cast<float>(number))
               : std::nullopt;
}

std::optional<std::string> AsString(const Json& value) {
    return value.is_string() ? std::optional<std::string>(value.get<std::string>()) : std::nullopt;
}

// The caller holds the lock. Values loads the file first if need be, so a Save before any other
// access writes the existing settings back instead of replacing them with an empty object.
bool SaveLocked(Store& store) {
    if (!WriteTextFileAtomic(StorePath(), DumpMembersPerLine(Values(store)))) {
        return false;
    }
    store.hasUnsavedChanges = false;
    return true;
}

}  // namespace

int Preferences::GetInt(std::string_view key, int defaultValue) {
    return ReadValue(key, AsInt).value_or(defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) {
    WriteValue(key, value);
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    return ReadValue(key, AsFloat).value_or(defaultValue);
}

void Preferences::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::Warning("Preferences: refusing to store a non-finite float under '" + std::string(key) + "'");
        return;
    }
    WriteValue(key, static_cast<double>(value));
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    return ReadValue(key, AsString).value_or(std::string(defaultValue));
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    WriteValue(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key) {
    return WithStore([&](Store& store) { return Values(store).contains(std::string(key)); });
}

void Preferences::DeleteKey(std::string_view key) {
    WithStore([&](Store& store) {
        // Erasing an absent key removes nothing and leaves the flag alone, so it causes no write
        // at Flush.
        if (Values(store).erase(std::string(key)) > 0) {
            store.hasUnsavedChanges = true;
        }
    });
}

void Preferences::DeleteAll() {
    WithStore([](Store& store) {
        // Marked as loaded so that the old file is not read back in, and as changed so that Flush
        // writes the emptied store.
        store = {.values = Json::object(), .isLoaded = true, .hasUnsavedChanges = true};
    });
}

bool Preferences::Save() {
    // Writes even when nothing has changed, unlike Flush.
    return WithStore(SaveLocked);
}

void Preferences::Flush() {
    WithStore([](Store& store) {
        if (store.hasUnsavedChanges) {
            SaveLocked(store);
        }
    });
}

void Preferences::ResetForTests() {
    WithStore([](Store& store) { store = {}; });
}

}  // namespace engine
