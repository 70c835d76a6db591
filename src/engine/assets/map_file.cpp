/*
 * Stores a MapData in a binary file and loads it again. Transfer walks the value and picks by type
 * how each part is stored; Writer and Reader offer it the same operations, so one walk serves both
 * directions. Fields calls Transfer for each of its arguments, which recurses until only raw
 * bytes, lengths and property pairs are left. The signature comes first and is checked before
 * anything else is read.
 */
#include "engine/assets/map_data.h"

#include <fmt/core.h>

#include <fstream>
#include <stdexcept>
#include <type_traits>

// The file is a plain image of the arrays, in the machine's byte order: it is a product of the build, not of exchange.
namespace Engine {
namespace {

// Stored with its low byte first, as on a little-endian machine, it reads as the text itself.
constexpr std::uint32_t SIGNATURE = 0x3150414D;  // "MAP1"; the digit counts changes of the layout

using Properties = decltype(MapData::properties);

// The one list of what is stored, for reading and writing alike.
template <typename Archive, typename Value>
void Transfer(Archive& archive, Value& value) {
    using Plain = std::remove_const_t<Value>;
    if constexpr (std::is_same_v<Plain, MapData>) {
        // The order of the arguments, here and below, is the order in the file. Adding, removing
        // or moving one changes the layout, and so does a change to a struct that is copied as
        // bytes.
        archive.Fields(value.materials, value.vertices, value.indices, value.chunks, value.lightmap, value.probeGrid,
                       value.atmosphere, value.boundsMin, value.boundsMax, value.boxes, value.hulls, value.navMesh,
                       value.markers, value.properties);
    } else if constexpr (std::is_same_v<Plain, MapMaterial>) {
        archive.Fields(value.texture, value.tint, value.surface);
    } else if constexpr (std::is_same_v<Plain, MapLightmap>) {
        archive.Fields(value.width, value.height, value.texels);
    } else if constexpr (std::is_same_v<Plain, MapProbeGrid>) {
        archive.Fields(value.origin, value.spacing, value.counts, value.probes);
    } else if constexpr (std::is_same_v<Plain, MapHull>) {
        archive.Fields(value.points);
    } else if constexpr (std::is_same_v<Plain, MapMarker>) {
        archive.Fields(value.kind, value.position, value.yaw, value.size);
    } else if constexpr (std::is_same_v<Plain, Properties>) {
        // A map can neither be resized nor have its keys filled in place, so it must be caught
        // before the general case at the end.
        archive.Pairs(value);
    } else if constexpr (std::is_trivially_copyable_v<Plain>) {
        archive.Bytes(&value, sizeof value);
    } else {
        using Element = typename Plain::value_type;
        archive.Length(value);
        if constexpr (std::is_trivially_copyable_v<Element>) {
            // Numbers and the characters of a string go as one block; elements that own memory,
            // such as markers, must go one by one.
            archive.Bytes(value.data(), value.size() * sizeof(Element));
        } else {
            for (auto& element : value) {
                Transfer(archive, element);
            }
        }
    }
}

struct Writer {
    std::ofstream stream;

    void Fields(const auto&... fields) { (Transfer(*this, fields), ...); }
    void Bytes(const void* data, std::size_t size) {
        stream.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    void Length(const auto& sequence) { Fields(static_cast<std::uint32_t>(sequence.size())); }
    void Pairs(const Properties& properties) {
        Length(properties);
        for (const auto& [name, text] : properties) {
            Fields(name, text);
        }
    }
};

struct Reader {
    std::ifstream stream;
    std::uintmax_t bytesLeft = 0;

    void Fields(auto&... fields) { (Transfer(*this, fields), ...); }
    void Require(std::uintmax_t size) const {
        // A read that came up short has set the stream's fail state, so it throws here before
        // bytesLeft could wrap below zero.
        if (size > bytesLeft || !stream) {
            throw std::runtime_error("the file is cut short");
        }
    }
    void Bytes(void* data, std::size_t size) {
        stream.read(static_cast<char*>(data), static_cast<std::streamsize>(size));
        Require(size);
        bytesLeft -= size;
    }
    std::uint32_t Count() {
        std::uint32_t count = 0;
        Fields(count);
        // An element takes at least one byte in the file, so a count above the bytes left must be
        // wrong. With 100 bytes left, a count of 4000000000 throws here, before resize asks for
        // the memory.
        Require(count);
        return count;
    }
    void Length(auto& sequence) { sequence.resize(Count()); }
    void Pairs(Properties& properties) {
        for (std::uint32_t left = Count(); left > 0; --left) {
            std::string name;
            Fields(name);
            Fields(properties[name]);
        }
    }
};

}  // namespace

MapData ReadMap(const std::filesystem::path& file) {
    try {
        // For a missing file file_size throws a filesystem_error, which is a runtime_error too and
        // so gets the file's name below.
        Reader reader{std::ifstream(file, std::ios::binary), std::filesystem::file_size(file)};
        std::uint32_t signature = 0;
        reader.Fields(signature);
        if (signature != SIGNATURE) {
            throw std::runtime_error("it was not baked for this version of the game");
        }
        MapData map;
        reader.Fields(map);
        return map;
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("Cannot read the map {}: {}", file.string(), error.what()));
    }
}

void WriteMap(const MapData& map, const std::filesystem::path& file) {
    Writer writer{std::ofstream(file, std::ios::binary)};
    writer.Fields(SIGNATURE, map);
    // Closing flushes what is still buffered, so the check below also sees a late failure such as
    // a full disk. A file that could not be opened ends there as well.
    writer.stream.close();
    if (!writer.stream) {
        throw std::runtime_error(fmt::format("Cannot write the map {}", file.string()));
    }
}

}  // namespace Engine
