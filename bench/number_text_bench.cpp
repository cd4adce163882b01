// FormatReal, FormatRealRoundTrip and ParseReal against the C and C++ libraries, all on the same
// inputs.
#include <benchmark/benchmark.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "model/text/number_text.h"
#include "model/text/round_trip_text.h"

namespace {

constexpr std::size_t kInputCount = 4096;  // a power of two, cycled through with a mask
constexpr int kPrecision = 15;

enum TInputSet : int { Coordinates = 0, AllMagnitudes = 1, SurveyValues = 2 };
constexpr int kInputSets = 3;
constexpr double kMillimetresPerMetre = 1000;

// Coordinates and areas as the tool meets them (full-precision doubles below 10^4), random
// bit patterns covering every magnitude from the denormals to the greatest double, or survey
// coordinates below 10^4 to the millimetre, as typed.
std::vector<double> MakeDoubles(int set) {
  std::mt19937_64 random(2026);
  std::uniform_real_distribution<double> coordinate(0.0, 10000.0);
  std::vector<double> values;
  while (values.size() < kInputCount) {
    double value = set == AllMagnitudes ? std::bit_cast<double>(random()) : coordinate(random);
    if (set == SurveyValues)
      value = std::round(value * kMillimetresPerMetre) / kMillimetresPerMetre;
    if (std::isfinite(value)) values.push_back(value);
  }
  return values;
}

const std::vector<double>& Doubles(int set) {
  static const std::array<std::vector<double>, kInputSets> kDoubles = {
      MakeDoubles(Coordinates), MakeDoubles(AllMagnitudes), MakeDoubles(SurveyValues)};
  return kDoubles[static_cast<std::size_t>(set)];
}

// The texts FormatReal shows for those doubles, which every contender reads. Reading one here
// builds ParseReal's table of powers before any timing starts.
const std::vector<std::string>& Texts(int set) {
  static const std::array<std::vector<std::string>, 2> kTexts = [] {
    std::array<std::vector<std::string>, 2> all;
    for (const int s : {Coordinates, AllMagnitudes}) {
      auto& textsOfSet = all[static_cast<std::size_t>(s)];
      for (const double value : Doubles(s)) textsOfSet.push_back(model::FormatReal(value));
    }
    benchmark::DoNotOptimize(model::ParseReal(all[0][0]));
    return all;
  }();
  return kTexts[static_cast<std::size_t>(set)];
}

template <typename Format>
void RunFormat(benchmark::State& state, Format format) {
  const std::vector<double>& values = Doubles(static_cast<int>(state.range(0)));
  std::size_t i = 0;
  for (auto _ : state) {
    format(values[i++ & (kInputCount - 1)]);
  }
}

template <typename Parse>
void RunParse(benchmark::State& state, Parse parse) {
  const std::vector<std::string>& texts = Texts(static_cast<int>(state.range(0)));
  std::size_t i = 0;
  for (auto _ : state) {
    parse(texts[i++ & (kInputCount - 1)]);
  }
}

void BM_FormatReal(benchmark::State& state) {
  RunFormat(state, [](double value) { benchmark::DoNotOptimize(model::FormatReal(value)); });
}

void BM_FormatRealInto(benchmark::State& state) {
  RunFormat(state, [](double value) {
    std::array<char, model::kRealTextCapacity> buffer{};
    benchmark::DoNotOptimize(model::FormatRealInto(value, buffer));
    benchmark::DoNotOptimize(buffer);
  });
}

void BM_Snprintf15G(benchmark::State& state) {
  RunFormat(state, [](double value) {
    std::array<char, model::kRealTextCapacity> buffer{};
    benchmark::DoNotOptimize(std::snprintf(buffer.data(), buffer.size(), "%.15G", value));
    benchmark::DoNotOptimize(buffer);
  });
}

void BM_ToChars15(benchmark::State& state) {
  RunFormat(state, [](double value) {
    std::array<char, model::kRealTextCapacity> buffer{};
    benchmark::DoNotOptimize(std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                           std::chars_format::general, kPrecision));
    benchmark::DoNotOptimize(buffer);
  });
}

void BM_FormatRealRoundTrip(benchmark::State& state) {
  benchmark::DoNotOptimize(Texts(Coordinates));  // ParseReal's table of powers, built untimed
  RunFormat(state,
            [](double value) { benchmark::DoNotOptimize(model::FormatRealRoundTrip(value)); });
}

// The shortest text that reads back by one rounding, which FormatRealRoundTrip's first step and
// its check by ParseReal replace.
void BM_ToCharsShortest(benchmark::State& state) {
  RunFormat(state, [](double value) {
    std::array<char, model::kRealTextCapacity> buffer{};
    benchmark::DoNotOptimize(std::to_chars(buffer.data(), buffer.data() + buffer.size(), value));
    benchmark::DoNotOptimize(buffer);
  });
}

void BM_ParseReal(benchmark::State& state) {
  RunParse(state,
           [](const std::string& text) { benchmark::DoNotOptimize(model::ParseReal(text)); });
}

void BM_Strtod(benchmark::State& state) {
  RunParse(state, [](const std::string& text) {
    char* end = nullptr;
    benchmark::DoNotOptimize(std::strtod(text.c_str(), &end));
    benchmark::DoNotOptimize(end);
  });
}

void BM_Strtold(benchmark::State& state) {
  RunParse(state, [](const std::string& text) {
    char* end = nullptr;
    benchmark::DoNotOptimize(std::strtold(text.c_str(), &end));
    benchmark::DoNotOptimize(end);
  });
}

void BM_FromChars(benchmark::State& state) {
  RunParse(state, [](const std::string& text) {
    double value = 0;
    benchmark::DoNotOptimize(std::from_chars(text.data(), text.data() + text.size(), value));
    benchmark::DoNotOptimize(value);
  });
}

// Argument 0: coordinates and areas; 1: every magnitude; 2: survey coordinates to the millimetre.
BENCHMARK(BM_FormatReal)->Arg(Coordinates)->Arg(AllMagnitudes);
BENCHMARK(BM_FormatRealInto)->Arg(Coordinates)->Arg(AllMagnitudes);
BENCHMARK(BM_Snprintf15G)->Arg(Coordinates)->Arg(AllMagnitudes);
BENCHMARK(BM_ToChars15)->Arg(Coordinates)->Arg(AllMagnitudes);
BENCHMARK(BM_FormatRealRoundTrip)->Arg(Coordinates)->Arg(AllMagnitudes)->Arg(SurveyValues);
BENCHMARK(BM_ToCharsShortest)->Arg(Coordinates)->Arg(AllMagnitudes)->Arg(SurveyValues);
BENCHMARK(BM_ParseReal)->Arg(Coordinates)->Arg(AllMagnitudes);
BENCHMARK(BM_Strtod)->Arg(Coordinates)->Arg(AllMagnitudes);
BENCHMARK(BM_Strtold)->Arg(Coordinates)->Arg(AllMagnitudes);
BENCHMARK(BM_FromChars)->Arg(Coordinates)->Arg(AllMagnitudes);

}  // namespace
