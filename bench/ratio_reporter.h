#pragma once
// A console reporter that, after the usual table, prints each benchmark's median and its ratio
// to the median of the baseline (the benchmark whose name contains the given text).
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

class TRatioReporter : public benchmark::ConsoleReporter {
public:
  TRatioReporter(std::string baseline, std::string title)
      : FBaseline(std::move(baseline)), FTitle(std::move(title)) {}

  void ReportRuns(const std::vector<Run> &runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto &run : runs)
      if (run.aggregate_name == "median")
        FMedians[run.run_name.function_name + "/" + run.run_name.args] = run.GetAdjustedRealTime();
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    double baseline = 0;
    for (const auto &[name, ms] : FMedians)
      if (name.find(FBaseline) != std::string::npos)
        baseline = ms;
    std::printf("\nmedian ms and ratio to %s:\n", FTitle.c_str());
    for (const auto &[name, ms] : FMedians)
      std::printf("  %-28s %8.1f ms  %5.2fx\n", name.c_str(), ms, baseline > 0 ? ms / baseline : 0.0);
  }

private:
  std::string FBaseline, FTitle;
  std::map<std::string, double> FMedians;
};
