#pragma once

// A fill has fewer hatch levels than this, and fewer dots. Under libFuzzer, a fill just below the real limit takes a
// minute to draw and cannot be told from a hang.
#ifdef __has_feature
#if __has_feature(coverage_sanitizer)
#define VYR_FUZZING
#endif
#endif

#ifdef VYR_FUZZING
inline constexpr int kFillLimit = 2'000;
#else
inline constexpr int kFillLimit = 1'000'000;
#endif
