#pragma once
// Runs of the real executable for the tests that drive it from outside: the runner, and a fixture
// that gives each test a scratch folder of its own process for the runs' data.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace arcade_run {

struct RunResult {
    int exitCode = -1;
    std::string out;
};

// Runs the program with these arguments (no shell) and collects its standard output; its standard
// error is dropped.
RunResult Run(const std::string& binary, const std::vector<std::string>& args);

class ArcadeRunTest : public ::testing::Test {
protected:
    struct Setup {
        std::string binary;
        // The scratch folder's name, before the process id.
        std::string folder;
    };

    explicit ArcadeRunTest(Setup setup);
    void SetUp() override;
    void TearDown() override;

    // The standard output of the arcade binary run with these arguments, written as one line.
    std::string RunArcade(const std::string& args) const;
    RunResult RunArcade(const std::vector<std::string>& args) const;
    // A path in the scratch folder.
    std::string Dir(const std::string& name) const;

    std::filesystem::path dir_;

private:
    Setup setup_;
};

}  // namespace arcade_run
