/*
 * Keeps textures in one process-wide table where an id is the slot number plus one. Create appends
 * a slot and Release empties it, but a slot is never reused, so an old id cannot come to mean
 * another texture. Content images take a second route: LoadContentImage may record a size alone
 * and note the file as unread, and Get reads the pixels when they are first wanted. SizeOf answers
 * from the entry without causing that read.
 */
#include "engine/render/TextureStore.h"

#include <map>
#include <optional>
#include <vector>

#include "engine/render/ImageFiles.h"
#include "engine/util/DataFolder.h"
#include "engine/util/Log.h"

namespace engine {
namespace {

struct Store {
    std::vector<std::optional<TextureStore::Entry>> entries;  // id - 1
    // The transparent comparison lets LoadContentImage search by string_view without building a
    // string.
    std::map<std::string, TextureId, std::less<>> byPath;
    // The files of content images whose pixels are not read yet, by id; their entries hold the
    // declared size and no pixels.
    std::map<std::uint32_t, std::string> unread;
};

// Inlined: sizes and entries are asked for every kept drawing's textures every frame.
[[gnu::always_inline]] inline Store& TheStore() {
    static Store store;
    return store;
}

// The pointer holds until the next Create, whose push_back may move the entries.
TextureStore::Entry* Lookup(TextureId id) {
    auto& entries = TheStore().entries;
    if (!id.IsValid() || id.value > entries.size() || !entries[id.value - 1])
        return nullptr;
    return &*entries[id.value - 1];
}

PixelImage CopyPixels(int width, int height, std::span<const std::uint8_t> rgba) {
    // Negative sizes count as 0.
    PixelImage image(std::max(0, width), std::max(0, height));
    if (rgba.size() < image.rgba.size()) {
        Log::Error("Texture pixels are short: " + std::to_string(rgba.size()) + " bytes for " +
                   std::to_string(width) + "x" + std::to_string(height) + "; the texture stays transparent");
        return image;
    }
    // Bytes beyond the image's own count are ignored: a 2x2 texture takes 16 bytes, however long
    // the buffer is.
    std::copy_n(rgba.begin(), image.rgba.size(), image.rgba.begin());
    return image;
}

// Reads the pixels of a content image loaded by its size alone.
void ReadPendingPixels(TextureId id, TextureStore::Entry& entry) {
    auto& unread = TheStore().unread;
    const auto pending = unread.find(id.value);
    if (pending == unread.end())
        return;
    // Taken out before the erase destroys it, as the read and the error message both need it.
    // Erasing before reading means that a file is tried just once, even if it fails.
    const std::string path = std::move(pending->second);
    unread.erase(pending);
    PixelImage pixels;
    // The size must match because SizeOf may already have given the declared one to callers.
    if (ReadImageFile(path, pixels) && pixels.width == entry.pixels.width &&
        pixels.height == entry.pixels.height) {
        entry.pixels = std::move(pixels);
        return;
    }
    Log::Error("The image '" + path + "' no longer reads as the " + std::to_string(entry.pixels.width) + "x" +
               std::to_string(entry.pixels.height) + " image it declared; it stays transparent");
    // Filling in transparent pixels also stops Get from seeing the entry as unread.
    entry.pixels = PixelImage(entry.pixels.width, entry.pixels.height);
}

}  // namespace

TextureId TextureStore::Create(int width, int height, std::span<const std::uint8_t> rgba, std::string name) {
    return Create(CopyPixels(width, height, rgba), std::move(name));
}

TextureId TextureStore::Create(PixelImage pixels, std::string name) {
    auto& entries = TheStore().entries;
    entries.push_back(Entry{std::move(pixels), std::move(name), 1});
    // The size after the push is slot + 1, so the first texture gets id 1 and 0 stays free for "no
    // texture".
    return TextureId{static_cast<std::uint32_t>(entries.size())};
}

bool TextureStore::Update(TextureId id, int width, int height, std::span<const std::uint8_t> rgba) {
    Entry* entry = Lookup(id);
    if (!entry)
        return false;
    // The new pixels take the place of those still in the file, so the pending read is dropped.
    TheStore().unread.erase(id.value);
    entry->pixels = CopyPixels(width, height, rgba);
    ++entry->version;
    return true;
}

void TextureStore::Release(TextureId id) {
    if (Lookup(id)) {
        // Without this the path would keep leading to an empty slot; now the next load makes a new
        // texture.
        std::erase_if(TheStore().byPath, [id](const auto& pair) { return pair.second == id; });
        TheStore().unread.erase(id.value);
        // The slot is emptied, not removed, since removal would shift the ids of the textures
        // after it.
        TheStore().entries[id.value - 1].reset();
    }
}

TextureId TextureStore::LoadContentImage(std::string_view relativePath) {
    Store& store = TheStore();
    if (const auto found = store.byPath.find(relativePath); found != store.byPath.end())
        return found->second;
    const std::string path = (ContentFolder::Path() / relativePath).string();
    PixelImage pixels;
    // Writes the size straight into the image and leaves its pixel buffer empty, which is the
    // state Get looks for. When no size can be read this way, the whole file is read at once. A
    // failure is not cached, so a later call tries the file again.
    const bool sizeOnly = ReadPngSize(path, pixels.width, pixels.height);
    if (!sizeOnly && !ReadImageFile(path, pixels))
        return {};
    const TextureId id = Create(std::move(pixels), std::string(relativePath));
    if (sizeOnly)
        store.unread.emplace(id.value, path);
    store.byPath.emplace(std::string(relativePath), id);
    return id;
}

TextureId TextureStore::Find(std::string_view name) {
    const auto& entries = TheStore().entries;
    // Scans in id order, so the lowest live id wins. Content images are found under their relative
    // path.
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i] && entries[i]->name == name)
            return TextureId{static_cast<std::uint32_t>(i + 1)};
    }
    return {};
}

const TextureStore::Entry* TextureStore::Get(TextureId id) {
    Entry* entry = Lookup(id);
    // Only an image loaded by its size has a size and no pixels.
    if (entry && entry->pixels.rgba.empty() && !entry->pixels.IsEmpty())
        ReadPendingPixels(id, *entry);
    return entry;
}

std::optional<TextureStore::Size> TextureStore::SizeOf(TextureId id) {
    // One bounds check: id 0 wraps past it.
    const auto& entries = TheStore().entries;
    const std::size_t index = std::size_t{id.value} - 1;
    if (index >= entries.size() || !entries[index])
        return std::nullopt;
    return Size{entries[index]->pixels.width, entries[index]->pixels.height};
}

// Images whose pixels are still unread count too.
int TextureStore::LiveCount() {
    int count = 0;
    for (const auto& entry : TheStore().entries)
        count += entry ? 1 : 0;
    return count;
}

}  // namespace engine
