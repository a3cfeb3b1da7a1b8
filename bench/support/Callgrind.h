#pragma once

// Instruction counts that do not depend on the machine's load: a benchmark re-runs itself under
// valgrind's callgrind tool, where the scenario marks its sections with client requests, and
// reads the instruction totals of the sections back from callgrind's output files.
//
// In the child run (under valgrind) instrumentation starts off; a section is
//     Callgrind::BeginSection();  ...work...  Callgrind::EndSection("name");
// and everything between sections runs uninstrumented (fast). In the parent,
// RunSectionsUnderCallgrind(filter, scenario) returns name -> instructions, or nothing when
// valgrind is missing or the child failed (the reason is printed).
#include <valgrind/callgrind.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>

#include "engine/util/TemporaryFolder.h"

namespace bench::Callgrind {

// Set in the child's environment to the scenario it must run.
inline constexpr const char* kScenarioVariable = "HOPLIN_CALLGRIND_SCENARIO";
// Set (to anything) to run every scenario natively only, e.g. in the quick smoke test.
inline constexpr const char* kSkipVariable = "HOPLIN_BENCH_WITHOUT_CALLGRIND";

inline bool UnderValgrind() {
    return RUNNING_ON_VALGRIND != 0;
}

// The scenario this process must run as a callgrind child, or empty in the parent.
inline std::string ChildScenario() {
    const char* scenario = std::getenv(kScenarioVariable);
    return scenario && UnderValgrind() ? std::string(scenario) : std::string();
}

inline void BeginSection() {
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_ZERO_STATS;
}

inline void EndSection(const char* name) {
    CALLGRIND_DUMP_STATS_AT(name);
    CALLGRIND_STOP_INSTRUMENTATION;
}

namespace detail {
// One dump file: its trigger ("desc: Trigger: Client Request: NAME") and its "summary:" or
// "totals:" instruction count.
inline void ReadDump(const std::filesystem::path& file, std::map<std::string, long long>& sections) {
    std::ifstream in(file);
    std::string line;
    std::string name;
    long long instructions = -1;
    const std::string trigger = "desc: Trigger: Client Request: ";
    while (std::getline(in, line)) {
        if (line.rfind(trigger, 0) == 0)
            name = line.substr(trigger.size());
        else if (line.rfind("summary: ", 0) == 0)
            instructions = std::atoll(line.c_str() + 9);
        else if (instructions < 0 && line.rfind("totals: ", 0) == 0)
            instructions = std::atoll(line.c_str() + 8);
    }
    if (!name.empty() && instructions >= 0)
        sections[name] = instructions;
}

inline bool ValgrindAvailable() {
    return std::system("valgrind --version > /dev/null 2>&1") == 0;
}
}  // namespace detail

// Runs this program again under callgrind with only `benchmarkFilter` selected and `scenario` in
// the child's environment.
inline std::optional<std::map<std::string, long long>> RunSectionsUnderCallgrind(
    const std::string& benchmarkFilter, const std::string& scenario) {
    if (std::getenv(kSkipVariable))
        return std::nullopt;
    if (!detail::ValgrindAvailable()) {
        std::cerr << "valgrind not found: no instruction counts\n";
        return std::nullopt;
    }
    const engine::TemporaryFolder folder("hoplin-callgrind");
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    const std::string command = std::string(kScenarioVariable) + "='" + scenario +
                                "' valgrind --tool=callgrind --instr-atstart=no --dump-instr=no"
                                " --compress-strings=no --compress-pos=no --callgrind-out-file='" +
                                (folder.Path() / "callgrind.out").string() + "' '" + self.string() +
                                "' --benchmark_filter='" + benchmarkFilter + "' > '" +
                                (folder.Path() / "child.log").string() + "' 2>&1";
    if (std::system(command.c_str()) != 0) {
        std::cerr << "the callgrind run failed; its log:\n"
                  << std::ifstream(folder.Path() / "child.log").rdbuf();
        return std::nullopt;
    }
    std::map<std::string, long long> sections;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        if (entry.path().filename().string().rfind("callgrind.out", 0) == 0)
            detail::ReadDump(entry.path(), sections);
    return sections;
}

}  // namespace bench::Callgrind
