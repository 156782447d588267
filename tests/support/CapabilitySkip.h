// A test that needs something of the machine (a display, a driver) skips where it is missing,
// but under CI=true, where the set-up installs every such thing, its absence is a failure.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

inline bool RunningInCI()
{
    const char* ci = std::getenv("CI");
    return ci && std::strcmp(ci, "true") == 0;
}

// Use in SetUp or a test body, like GTEST_SKIP: SKIP_UNLESS_CI("no offscreen display: " + reason);
#define SKIP_UNLESS_CI(message)              \
    do {                                     \
        if (RunningInCI())                   \
            FAIL() << (message);             \
        else                                 \
            GTEST_SKIP() << (message);       \
    } while (false)
