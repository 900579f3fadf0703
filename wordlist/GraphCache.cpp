#include "wordlist/GraphCache.h"

#include <cstring>
#include <string_view>
#include <vector>

#include "platform/InstallFolder.h"
#include "wordlist/FileBytes.h"
#include "wordlist/FileReplacement.h"

namespace zelor {
namespace {

// File layout, integers in the machine's byte order (a cache made on another
// kind of machine fails its checks and is rebuilt):
//   8 bytes  marker "ZGRAPH04"
//   u64      list size, u64 list hash
//   u32      1 when the list is regular, u32 node count, u32 duplicate count
//   nodes (u64 each), duplicates (16 tile bytes + u32 count each)
//   u64      hash of every byte before it
constexpr std::string_view Marker = "ZGRAPH04";
constexpr std::size_t HeaderBytes = 8 + 8 + 8 + 4 + 4 + 4;
constexpr std::size_t DuplicateBytes = 16 + 4;
constexpr std::uintmax_t MaxCacheBytes = std::uintmax_t{1} << 30;

std::uint64_t Mix(std::uint64_t x) {
    x *= 0x9E3779B97F4A7C15ull;
    return x ^ (x >> 31);
}

std::uint64_t HashBytes(std::span<const std::uint8_t> bytes, std::uint64_t hash) {
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + i, 8);
        hash = Mix(hash ^ word);
    }
    std::uint64_t tail = bytes.size() - i;
    for (std::size_t shift = 8; i < bytes.size(); ++i, shift += 8) {
        tail |= static_cast<std::uint64_t>(bytes[i]) << shift;
    }
    return Mix(hash ^ tail);
}

template <typename T>
void Put(std::vector<std::uint8_t>& out, const T& value) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&value);
    out.insert(out.end(), bytes, bytes + sizeof(T));
}

// Reads fixed-size values from a byte span, refusing to go past its end.
class Reader {
  public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    template <typename T>
    bool Get(T& value) {
        return Copy(&value, sizeof(T));
    }
    bool Copy(void* target, std::size_t count) {
        if (count > bytes_.size() - at_) return false;
        std::memcpy(target, bytes_.data() + at_, count);
        at_ += count;
        return true;
    }
    std::size_t Remaining() const { return bytes_.size() - at_; }

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

std::vector<std::uint8_t> Serialize(const WordGraph& graph, const ListFingerprint& list) {
    const std::vector<std::uint64_t>& nodes = graph.Nodes();
    const std::vector<WordGraph::Duplicate>& duplicates = graph.Duplicates();
    std::vector<std::uint8_t> out;
    out.reserve(HeaderBytes + nodes.size() * 8 + duplicates.size() * DuplicateBytes + 8);
    out.insert(out.end(), Marker.begin(), Marker.end());
    Put(out, list.size);
    Put(out, list.hash);
    Put(out, std::uint32_t{graph.Regular() ? 1u : 0u});
    Put(out, static_cast<std::uint32_t>(nodes.size()));
    Put(out, static_cast<std::uint32_t>(duplicates.size()));
    const auto* nodeBytes = reinterpret_cast<const std::uint8_t*>(nodes.data());
    out.insert(out.end(), nodeBytes, nodeBytes + nodes.size() * 8);
    for (const WordGraph::Duplicate& entry : duplicates) {
        out.insert(out.end(), entry.word.begin(), entry.word.end());
        Put(out, entry.count);
    }
    Put(out, HashBytes(out, 0));
    return out;
}

}  // namespace

ListFingerprint FingerprintOf(std::span<const std::uint8_t> data,
                              std::span<const std::int32_t> sectionEnds) {
    const std::span<const std::uint8_t> table(
        reinterpret_cast<const std::uint8_t*>(sectionEnds.data()), sectionEnds.size_bytes());
    return ListFingerprint{data.size(), HashBytes(data, HashBytes(table, 0))};
}

std::filesystem::path GraphCachePath(const std::filesystem::path& listFile) {
    std::filesystem::path cache = listFile;
    cache += ".graph";
    return cache;
}

std::vector<std::filesystem::path> GraphCachePaths(const std::filesystem::path& listFile,
                                                   const std::filesystem::path& cacheFolder) {
    std::vector<std::filesystem::path> paths{GraphCachePath(listFile)};
    if (!cacheFolder.empty()) paths.push_back(GraphCachePath(cacheFolder / listFile.filename()));
    return paths;
}

std::optional<WordGraph> ReadGraphCache(const std::filesystem::path& cacheFile,
                                        const ListFingerprint& list) {
    const FileBytes file = ReadFileBytes(cacheFile, MaxCacheBytes);
    const std::vector<std::uint8_t>& bytes = file.bytes;
    if (!file.ok() || bytes.size() < HeaderBytes + 8) return std::nullopt;
    const std::span<const std::uint8_t> body(bytes.data(), bytes.size() - 8);
    std::uint64_t checksum;
    std::memcpy(&checksum, bytes.data() + body.size(), 8);
    if (checksum != HashBytes(body, 0)) return std::nullopt;

    Reader reader(body);
    char marker[8];
    ListFingerprint stored;
    std::uint32_t regular = 0, nodeCount = 0, duplicateCount = 0;
    if (!reader.Copy(marker, 8) || std::string_view(marker, 8) != Marker ||
        !reader.Get(stored.size) || !reader.Get(stored.hash) || !(stored == list) ||
        !reader.Get(regular) || !reader.Get(nodeCount) || !reader.Get(duplicateCount) ||
        regular > 1 ||
        reader.Remaining() !=
            std::uint64_t{nodeCount} * 8 + std::uint64_t{duplicateCount} * DuplicateBytes) {
        return std::nullopt;
    }
    std::vector<std::uint64_t> nodes(nodeCount);
    reader.Copy(nodes.data(), nodes.size() * 8);
    std::vector<WordGraph::Duplicate> duplicates(duplicateCount);
    for (WordGraph::Duplicate& entry : duplicates) {
        reader.Copy(entry.word.data(), entry.word.size());
        reader.Get(entry.count);
    }
    WordGraph graph(std::move(nodes), std::move(duplicates), regular == 1);
    if (!graph.StructureIsSound()) return std::nullopt;
    return graph;
}

bool WriteGraphCache(const std::filesystem::path& cacheFile, const WordGraph& graph,
                     const ListFingerprint& list) {
    const std::vector<std::uint8_t> bytes = Serialize(graph, list);
    FileReplacement file(cacheFile);
    return file.Open() && file.Write(bytes) && file.Commit();
}

std::shared_ptr<const WordGraph> LoadOrBuildGraph(const std::filesystem::path& listFile,
                                                  std::span<const std::uint8_t> data,
                                                  std::span<const std::int32_t> sectionEnds) {
    const ListFingerprint list = FingerprintOf(data, sectionEnds);
    const std::vector<std::filesystem::path> places = GraphCachePaths(listFile, CacheFolder());
    for (const std::filesystem::path& place : places) {
        if (std::optional<WordGraph> cached = ReadGraphCache(place, list)) {
            return std::make_shared<const WordGraph>(std::move(*cached));
        }
    }
    auto graph = std::make_shared<const WordGraph>(WordGraph::Build(data, sectionEnds));
    if (data.empty()) return graph;
    for (const std::filesystem::path& place : places) {
        std::error_code ignored;  // a folder that cannot be made fails the write below
        std::filesystem::create_directories(place.parent_path(), ignored);
        if (WriteGraphCache(place, *graph, list)) break;  // no cache at all is no fault
    }
    return graph;
}

}  // namespace zelor
