// The main function of every benchmark program. Beside Google Benchmark's options it takes --smallest, which runs
// each benchmark once at its first size, to show that it still works.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bench/support/MemoryLimit.h"
#include "bench/support/Ratio.h"
#include "host/system/session/VYRSessionReset.h"

namespace {
constexpr int kRepetitions = 3;

struct Measurement {
  double secondsPerIteration = 0;
  double itemsPerSecond = 0;
  double megabytes = 0;
};

double CounterOf(const benchmark::BenchmarkReporter::Run& run, const std::string& name) {
  const auto counter = run.counters.find(name);
  return counter == run.counters.end() ? 0 : counter->second.value;
}

class MeasurementReporter : public benchmark::ConsoleReporter {
 public:
  MeasurementReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      failed = failed || run.error_occurred;
      if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
      const benchmark::BenchmarkName& name = run.run_name;
      Keep(name.function_name + (name.args.empty() ? "" : "/" + name.args),
           {run.cpu_accumulated_time / static_cast<double>(run.iterations), CounterOf(run, "items_per_second"),
            CounterOf(run, VYRBenchMemoryLimit::kCounter)});
    }
  }

  std::map<std::string, Measurement> results;
  bool failed = false;

 private:
  // Of the repetitions, the fastest, since whatever else runs on the machine only ever adds time; and the largest heap.
  void Keep(const std::string& name, const Measurement& repetition) {
    const auto [kept, isFirst] = results.try_emplace(name, repetition);
    if (isFirst) return;
    Measurement& best = kept->second;
    best.secondsPerIteration = std::min(best.secondsPerIteration, repetition.secondsPerIteration);
    best.itemsPerSecond = std::max(best.itemsPerSecond, repetition.itemsPerSecond);
    best.megabytes = std::max(best.megabytes, repetition.megabytes);
  }
};

void SetOption(std::string option) {
  static std::string program = "benchmark";
  std::vector<char*> arguments{program.data(), option.data()};
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
}

std::vector<std::string> ListBenchmarks() {
  std::stringstream listing;
  benchmark::ConsoleReporter reporter;
  reporter.SetOutputStream(&listing);
  SetOption("--benchmark_list_tests=true");
  benchmark::RunSpecifiedBenchmarks(&reporter, ".");
  SetOption("--benchmark_list_tests=false");

  std::vector<std::string> names;
  for (std::string name; std::getline(listing, name);) names.push_back(name);
  return names;
}

std::string WithoutSizes(const std::string& name) {
  std::string family;
  std::istringstream parts(name);
  for (std::string part; std::getline(parts, part, '/');) {
    const size_t value = part.find(':') + 1;  // 0 without a name before the value
    if (part.find_first_not_of("-0123456789", value) != std::string::npos) family += part + '/';
  }
  return family;
}

std::string FilterForFirstSizes(const std::vector<std::string>& names) {
  std::set<std::string> families;
  std::string choices;
  for (const std::string& name : names) {
    if (!families.insert(WithoutSizes(name)).second) continue;
    if (!choices.empty()) choices += '|';
    for (const unsigned char letter : name) choices += std::isalnum(letter) ? static_cast<char>(letter) : '.';
  }
  return "^(" + choices + ")$";
}

// A misspelt name would drop its line from the table without a word.
bool TargetsNameBenchmarks(const std::vector<std::string>& names) {
  const auto exists = [&](const std::string& wanted) {
    const bool found = std::any_of(names.begin(), names.end(),
                                   [&](const std::string& name) { return (name + '/').starts_with(wanted + '/'); });
    if (!found) std::fprintf(stderr, "A target names \"%s\", which is no benchmark\n", wanted.c_str());
    return found;
  };
  return std::all_of(VYRBenchRatio::All().begin(), VYRBenchRatio::All().end(),
                     [&](const VYRBenchRatio& ratio) { return exists(ratio.measured) && exists(ratio.reference); }) &&
         std::ranges::all_of(VYRBenchMemoryLimit::All(), exists, &VYRBenchMemoryLimit::measured);
}

double Ratio(const Measurement& measured, const Measurement& reference) {
  const bool perItem = measured.itemsPerSecond > 0 && reference.itemsPerSecond > 0;
  return perItem ? reference.itemsPerSecond / measured.itemsPerSecond
                 : measured.secondsPerIteration / reference.secondsPerIteration;
}

// scripts/run-benchmarks.sh gathers these lines into its table.
void PrintFigure(double value, double atMost, const std::string& title) {
  std::printf("figure %10.3g %10.3g  %-7s %s\n", value, atMost, value <= atMost ? "met" : "MISSED", title.c_str());
}

void PrintFigures(const std::map<std::string, Measurement>& results) {
  for (const VYRBenchRatio& ratio : VYRBenchRatio::All()) {
    if (!results.contains(ratio.measured) || !results.contains(ratio.reference)) continue;
    PrintFigure(Ratio(results.at(ratio.measured), results.at(ratio.reference)), ratio.atMost, ratio.title);
  }
  for (const VYRBenchMemoryLimit& limit : VYRBenchMemoryLimit::All()) {
    if (!results.contains(limit.measured)) continue;
    PrintFigure(results.at(limit.measured).megabytes, limit.megabytes, limit.title);
  }
}
}  // namespace

int main(int argc, char** argv) {
  // A short benchmark is run several times and reports its last round; a long one would report its first, and alone
  // pay the system for fresh pages. So each has an untimed round, unless the command line says otherwise. Each is also
  // measured three times, and the table takes the best.
  SetOption("--benchmark_min_warmup_time=1e-9");
  SetOption("--benchmark_repetitions=" + std::to_string(kRepetitions));
  benchmark::Initialize(&argc, argv);
  const bool smallest = argc == 2 && std::string(argv[1]) == "--smallest";
  if (!smallest && benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  const std::vector<std::string> names = ListBenchmarks();
  if (!TargetsNameBenchmarks(names)) return 1;

  MeasurementReporter reporter;
  if (smallest) {
    SetOption("--benchmark_min_time=0");
    SetOption("--benchmark_min_warmup_time=0");
    SetOption("--benchmark_repetitions=1");
    benchmark::RunSpecifiedBenchmarks(&reporter, FilterForFirstSizes(names));
  } else {
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintFigures(reporter.results);
  }
  VYRResetSession();
  return reporter.failed ? 1 : 0;
}
