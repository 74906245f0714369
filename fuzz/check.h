#pragma once

#include <cstdio>
#include <cstdlib>

// Stops the run on a broken promise of the code under test, in every build type: the fuzzer records
// the input, the replay test fails.
#define FUZZ_CHECK(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "%s:%d: %s\n", __FILE__, __LINE__, #condition);                                       \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)
