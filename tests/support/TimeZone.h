#pragma once

#include <cstdlib>
#include <ctime>
#include <string>

#include <gtest/gtest.h>

namespace ink::test {

/// Runs a test in a time zone of its own, and puts the machine's back afterwards.
class TimeZoneTest : public testing::Test {
protected:
    void SetUp() override {
        const char* zone = std::getenv("TZ");
        if (zone) previous = zone;
        hadZone = zone != nullptr;
    }
    void TearDown() override {
        if (hadZone) {
            setenv("TZ", previous.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    /// A zone as the C library names it, such as "CST-8".
    static void inZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }

private:
    std::string previous;
    bool hadZone = false;
};

}  // namespace ink::test
