// The costs of the word graph of a list: building it, reading it back from its
// cache file, and a whole load (file, graph from the cache, anagram lookup),
// with the sizes in memory of the graph, the anagram lookup and the list as
// counters.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "platform/InstallFolder.h"
#include "wordlist/AnagramIndex.h"
#include "wordlist/GraphCache.h"
#include "wordlist/WordGraph.h"
#include "wordlist/WordList.h"

namespace zelor {
namespace {

std::filesystem::path ListFile() {
    const char* named = std::getenv("ZELOR_BENCH_LIST");
    return named != nullptr
               ? std::filesystem::path(named)
               : InstallFolders::FromEnvironment().Find(WordListFileName(WordListIndex::Sowpods));
}

const WordList& Loaded() {
    static const WordList list = [] {
        WordList loaded;
        if (!loaded.LoadWordListFrom(ListFile())) {
            std::cerr << "cannot load " << ListFile() << " (set ZELOR_BENCH_LIST)\n";
            std::exit(2);
        }
        return loaded;
    }();
    return list;
}

void BuildGraph(benchmark::State& state) {
    const WordList& list = Loaded();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const WordGraph graph = WordGraph::Build(list.data(), list.sectionEnds());
        bytes = graph.MemoryBytes();
        benchmark::DoNotOptimize(graph.Nodes().data());
    }
    state.counters["graph_MB"] = static_cast<double>(bytes) / (1 << 20);
    state.counters["list_MB"] = static_cast<double>(list.data().size()) / (1 << 20);
}
BENCHMARK(BuildGraph)->Unit(benchmark::kMillisecond);

void ReadCache(benchmark::State& state) {
    const WordList& list = Loaded();
    const ListFingerprint fingerprint = FingerprintOf(list.data(), list.sectionEnds());
    const std::filesystem::path cache = GraphCachePath(ListFile());
    for (auto _ : state) {
        std::optional<WordGraph> graph = ReadGraphCache(cache, fingerprint);
        if (!graph) state.SkipWithError("no usable cache beside the list");
        benchmark::DoNotOptimize(graph);
    }
}
BENCHMARK(ReadCache)->Unit(benchmark::kMillisecond);

void LoadListWithCache(benchmark::State& state) {
    const WordList& loaded = Loaded();  // makes sure the cache exists
    for (auto _ : state) {
        WordList list;
        benchmark::DoNotOptimize(list.LoadWordListFrom(ListFile()));
    }
    constexpr double MB = 1 << 20;
    state.counters["graph_MB"] = static_cast<double>(loaded.Graph()->MemoryBytes()) / MB;
    state.counters["anagram_MB"] = static_cast<double>(loaded.Anagrams()->MemoryBytes()) / MB;
    state.counters["list_MB"] = static_cast<double>(loaded.data().size()) / MB;
}
BENCHMARK(LoadListWithCache)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelor

BENCHMARK_MAIN();
