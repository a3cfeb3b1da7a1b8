/*
 * Moves pixels between image files and PixelImage by way of SDL surfaces. Reading decodes with
 * SDL_image, converts to one byte order and copies row by row, while a size query looks at the
 * first 24 bytes of a PNG. Writing runs the encoder into a MemorySink through the Sink callbacks,
 * then hands the finished bytes to the file helper, so a failed encoding never touches the target
 * file.
 */
#include "engine/render/ImageFiles.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/util/Files.h"
#include "engine/util/Log.h"

namespace engine {

bool ReadImageFile(const std::filesystem::path& path, PixelImage& out) {
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (!loaded) {
        Log::Error("Cannot read the image '" + path.string() + "': " + IMG_GetError());
        return false;
    }
    // RGBA32 means the bytes R, G, B, A in memory on either endianness, so the rows can be copied
    // without reordering.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Error("Cannot convert the image '" + path.string() + "': " + SDL_GetError());
        return false;
    }
    out = PixelImage(rgba->w, rgba->h);
    // Surface rows may be padded, so each starts at y * pitch but gives w * 4 bytes: with w = 3
    // and a pitch of 16, row 2 starts at byte 32 and 12 bytes are taken.
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(source + static_cast<std::size_t>(y) * rgba->pitch, static_cast<std::size_t>(rgba->w) * 4,
                    out.PixelAt(0, y));
    SDL_FreeSurface(rgba);
    return true;
}

bool ReadPngSize(const std::filesystem::path& path, int& width, int& height) {
    // The signature, then the header chunk: its length and name, then width and height, big endian.
    constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                            0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    constexpr std::uint32_t kLargestSide = 1u << 16;
    std::ifstream file(path, std::ios::binary);
    unsigned char header[sizeof(kSignature) + 8] = {};
    // A file shorter than 24 bytes fails the read. The outputs are assigned last, so they keep
    // their values on failure.
    if (!file.read(reinterpret_cast<char*>(header), sizeof(header)) ||
        !std::equal(std::begin(kSignature), std::end(kSignature), header))
        return false;
    // Each byte is widened before its shift, as a promoted int would reach the sign bit at << 24.
    // Bytes 0, 0, 1, 44 give 256 + 44 = 300.
    const auto bigEndian = [&](std::size_t at) {
        return std::uint32_t{header[at]} << 24 | std::uint32_t{header[at + 1]} << 16 |
               std::uint32_t{header[at + 2]} << 8 | std::uint32_t{header[at + 3]};
    };
    const std::uint32_t w = bigEndian(sizeof(kSignature));
    const std::uint32_t h = bigEndian(sizeof(kSignature) + 4);
    if (w == 0 || h == 0 || w > kLargestSide || h > kLargestSide)
        return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

namespace {

// An SDL stream that collects what is written into a text of bytes, so the PNG can be written
// to its file by the file helpers, which report a short write (a full disk) as a failure.
struct MemorySink {
    std::string bytes;
    std::size_t position = 0;
};

MemorySink& SinkOf(SDL_RWops* stream) {
    return *static_cast<MemorySink*>(stream->hidden.unknown.data1);
}

Sint64 SinkSize(SDL_RWops* stream) {
    return static_cast<Sint64>(SinkOf(stream).bytes.size());
}

// A position past the end is accepted, and the next write fills the gap with zero bytes. With 100
// bytes stored, RW_SEEK_END and -4 give 96.
Sint64 SinkSeek(SDL_RWops* stream, Sint64 offset, int whence) {
    MemorySink& sink = SinkOf(stream);
    const Sint64 base = whence == RW_SEEK_SET   ? 0
                        : whence == RW_SEEK_CUR ? static_cast<Sint64>(sink.position)
                                                : static_cast<Sint64>(sink.bytes.size());
    if (base + offset < 0) {
        return SDL_SetError("seek before the start");
    }
    sink.position = static_cast<std::size_t>(base + offset);
    return static_cast<Sint64>(sink.position);
}

size_t SinkRead(SDL_RWops* /*stream*/, void* /*data*/, size_t /*size*/, size_t /*count*/) {
    return 0;
}

// Overwrites at the position and grows by what is lacking: 4 bytes at position 8 of 10 replace two
// and add two. The result counts items, not bytes.
size_t SinkWrite(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    MemorySink& sink = SinkOf(stream);
    const std::size_t length = size * count;
    if (sink.bytes.size() < sink.position + length) {
        sink.bytes.resize(sink.position + length);
    }
    std::copy_n(static_cast<const char*>(data), length,
                sink.bytes.begin() + static_cast<std::ptrdiff_t>(sink.position));
    sink.position += length;
    return count;
}

int SinkClose(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

// The stream keeps a bare pointer to the sink, so the sink must outlive it. Null when SDL cannot
// allocate.
SDL_RWops* OpenSink(MemorySink& sink) {
    SDL_RWops* stream = SDL_AllocRW();
    if (stream) {
        stream->size = SinkSize;
        stream->seek = SinkSeek;
        stream->read = SinkRead;
        stream->write = SinkWrite;
        stream->close = SinkClose;
        stream->type = SDL_RWOPS_UNKNOWN;
        stream->hidden.unknown.data1 = &sink;
    }
    return stream;
}

// The PNG bytes of the image; false (logged) when it cannot be encoded.
bool EncodePng(const PixelImage& image, std::string& png) {
    // The surface borrows the image's pixels without a copy; SDL_FreeSurface leaves such pixels
    // alone.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(std::string("Cannot prepare the image for writing: ") + SDL_GetError());
        return false;
    }
    MemorySink sink;
    SDL_RWops* stream = OpenSink(sink);
    // The last argument, 1, hands closing to SDL_image, which ends in SinkClose; closing here as
    // well would free the stream twice.
    const bool encoded = stream != nullptr && IMG_SavePNG_RW(surface, stream, 1) == 0;
    SDL_FreeSurface(surface);
    if (!encoded) {
        Log::Error(std::string("Cannot encode the image as PNG: ") + IMG_GetError());
        return false;
    }
    png = std::move(sink.bytes);
    return true;
}

}  // namespace

bool WritePngFile(const PixelImage& image, const std::filesystem::path& path) {
    if (image.IsEmpty()) {
        Log::Error("No pixels to write to '" + path.string() + "'");
        return false;
    }
    std::error_code error;
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), error);
    std::string png;
    if (!EncodePng(image, png)) {
        return false;
    }
    // Written in place, not by replacement: the path may be a device or a pipe that a rename
    // would replace.
    return WriteTextFile(path, png);
}

}  // namespace engine
