// Loading every configuration table of the sample package from cold (fresh singletons, every file read and
// parsed, every row record the first look-ups build) and tearing it down again, against a bare RapidXML
// parse of the same files, the ones the tables load (each read by its size in one read, as the engine's
// file utilities read, parsed in place without containers, and freed). The goal is at most 1.2 times the
// bare parse.
#include "../tests/config/AllTables.h"
#include "ReadBySize.h"
#include "config/base/TableFile.h"
#include "core/base/SingletonRegistry.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "support/BenchMain.h"

#include <benchmark/benchmark.h>
#include <rapidxml/rapidxml.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {
void usePackage() {
    engine::FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
}

// The files the tables load, like for like with the bare parse: every file that one cold load of all
// tables resolves through the search paths (the package also holds sprite sheets and the language
// table, which no table reads), recorded once, in order.
const std::vector<std::string>& packageTables() {
    static const std::vector<std::string> files = [] {
        engine::LogCapture quiet;
        usePackage();
        engine::FileUtils* fu = engine::FileUtils::sharedFileUtils();
        std::vector<std::string> seen;
        fu->setDirectoryResolver([fu, &seen](const std::string& dir, const std::string& name) {
            std::string path = fu->defaultDirectoryResolve(dir, name);
            if (!path.empty() && std::find(seen.begin(), seen.end(), path) == seen.end())
                seen.push_back(path);
            return path;
        });
        loadAllTables();
        fu->setDirectoryResolver(nullptr);
        engine::AutoreleasePool::current().drain();
        SingletonRegistry::releaseAllForTests();
        engine::AutoreleasePool::current().drain();
        return seen;
    }();
    return files;
}

void BM_BareRapidXmlOfPackageTables(benchmark::State& state) {
    const std::vector<std::string>& files = packageTables();
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (const std::string& path : files) {
            std::vector<char> buf;
            if (!readBySize(path, buf)) {
                state.SkipWithError("a table file did not read");
                return;
            }
            bytes += buf.size() - 1;
            auto doc = std::make_unique<rapidxml::xml_document<char>>();
            doc->parse<0>(buf.data());
            benchmark::DoNotOptimize(doc->first_node());
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    state.counters["files"] = static_cast<double>(files.size());
}
BENCHMARK(BM_BareRapidXmlOfPackageTables)->Unit(benchmark::kMillisecond);

// The engine's property-list reader alone over the same files and the freeing of what it read, for where
// the time goes.
void BM_PropertyListOfPackageTables(benchmark::State& state) {
    engine::LogCapture quiet;
    const std::vector<std::string>& files = packageTables();
    usePackage();
    for (auto _ : state) {
        for (const std::string& path : files)
            benchmark::DoNotOptimize(TableFile::read(path));
        engine::AutoreleasePool::current().drain();
    }
    state.counters["files"] = static_cast<double>(files.size());
}
BENCHMARK(BM_PropertyListOfPackageTables)->Unit(benchmark::kMillisecond);

// The load and its tear-down (the bare side frees its documents in its time too).
void BM_AllTablesFromCold(benchmark::State& state) {
    engine::LogCapture quiet;
    usePackage();
    for (auto _ : state) {
        benchmark::DoNotOptimize(loadAllTables());
        engine::AutoreleasePool::current().drain();
        SingletonRegistry::releaseAllForTests();
        engine::AutoreleasePool::current().drain();
        state.PauseTiming();
        quiet.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AllTablesFromCold)->Unit(benchmark::kMillisecond);
} // namespace

// Freed memory stays with the process for both sides: the bare parse would otherwise fault its pages in
// again every iteration while the tables reuse their parse blocks.
VELMO_BENCHMARK_MAIN_KEEPING_FREED_MEMORY()
