// The word graph's cache file, kept beside the list file ("Zelor.sp.graph"
// beside "Zelor.sp"), so that a list loads without rebuilding its graph. When
// the list's folder cannot be written (a system installation), the cache goes
// to the user's cache folder instead, under the same name. The file records the
// size and hash of the list it was built from and a checksum of its own bytes;
// a cache that does not match the list in memory, or that is damaged, is
// ignored and replaced. Writing goes through a temporary file and a rename;
// when neither folder can be written there is simply no cache.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "wordlist/WordGraph.h"

namespace zelor {

struct ListFingerprint {
    std::uint64_t size = 0;
    std::uint64_t hash = 0;
    bool operator==(const ListFingerprint&) const = default;
};

// Size and hash of a loaded list: its data and its section end table.
ListFingerprint FingerprintOf(std::span<const std::uint8_t> data,
                              std::span<const std::int32_t> sectionEnds);

std::filesystem::path GraphCachePath(const std::filesystem::path& listFile);
// The places of the cache of `listFile`, in the order they are tried: beside
// the list, then in `cacheFolder` (none when it is empty).
std::vector<std::filesystem::path> GraphCachePaths(const std::filesystem::path& listFile,
                                                   const std::filesystem::path& cacheFolder);

// The graph stored in `cacheFile`, when the file is whole, sound and made from
// the list of this fingerprint; nothing otherwise.
std::optional<WordGraph> ReadGraphCache(const std::filesystem::path& cacheFile,
                                        const ListFingerprint& list);

// Replaces `cacheFile` with the graph; false when it cannot be written.
bool WriteGraphCache(const std::filesystem::path& cacheFile, const WordGraph& graph,
                     const ListFingerprint& list);

// The graph of a list just loaded from `listFile`: from the first of its
// caches that matches, otherwise built and written to the first place that
// takes it (the user's cache folder is the second place).
std::shared_ptr<const WordGraph> LoadOrBuildGraph(const std::filesystem::path& listFile,
                                                  std::span<const std::uint8_t> data,
                                                  std::span<const std::int32_t> sectionEnds);

}  // namespace zelor
