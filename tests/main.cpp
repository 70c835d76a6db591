/*
 * Runs the tests with console logging switched on only when ORVANDEL_TEST_LOG exists, whatever its
 * value.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/log.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    Engine::Log::SetConsoleOutput(std::getenv("ORVANDEL_TEST_LOG") != nullptr);
    return RUN_ALL_TESTS();
}
