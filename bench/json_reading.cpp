// Reading the content's JSON at start: the game scene (the largest file) and every prefab, with
// the quick reader and with the general parser, both building the same values from the same
// texts, so the ratio of the two is what the quick reader saves at start.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/reflect/JsonReader.h"
#include "engine/util/DataFolder.h"
#include "engine/util/Files.h"

namespace {

// state.range(0): 0 the game scene, 1 all prefabs.
std::vector<std::string> ContentTexts(int which) {
    std::vector<std::string> texts;
    const auto& content = engine::ContentFolder::Path();
    if (which == 0) {
        std::string text;
        if (engine::ReadTextFile(content / "scenes" / "Game.json", text))
            texts.push_back(std::move(text));
        return texts;
    }
    for (const auto& entry : std::filesystem::directory_iterator(content / "prefabs")) {
        std::string text;
        if (entry.path().extension() == ".json" && engine::ReadTextFile(entry.path(), text))
            texts.push_back(std::move(text));
    }
    return texts;
}

template <class Parse>
void ReadAll(benchmark::State& state, Parse&& parse) {
    const std::vector<std::string> texts = ContentTexts(static_cast<int>(state.range(0)));
    if (texts.empty()) {
        state.SkipWithError("no content found");
        return;
    }
    std::size_t bytes = 0;
    for (const std::string& text : texts)
        bytes += text.size();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            engine::Json value = parse(text);
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void BM_QuickReader(benchmark::State& state) {
    ReadAll(state, [](const std::string& text) { return engine::ParseJsonOrDiscarded(text); });
}
BENCHMARK(BM_QuickReader)->ArgName("prefabs")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_GeneralParser(benchmark::State& state) {
    ReadAll(state, [](const std::string& text) { return engine::Json::parse(text, nullptr, false); });
}
BENCHMARK(BM_GeneralParser)->ArgName("prefabs")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
