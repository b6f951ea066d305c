/*
 * Checks that CommandLine::Parse turns a list of arguments into a result holding one field per
 * option, or into an empty result with a message in `error`. Accepted lines are tested for a
 * result before their fields are read. Rejected ones run from a table that pairs arguments with
 * the exact message expected.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

// The seed may be negative, so \"-7\" has to be taken as its value and not as another option.
TEST(CommandLine, ReadsFramesAndSeed) {
    std::string error;
    auto line = CommandLine::Parse({"--frames", "250", "--seed", "-7", "--save-dir", "/tmp/s", "--remote-config", "r.json", "--input", "touches.json"}, error);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->saveDir, "/tmp/s");
    EXPECT_EQ(line->remoteConfig, "r.json");
    EXPECT_EQ(line->input, "touches.json");
    EXPECT_EQ(line->frames, 250);
    EXPECT_EQ(line->seed, -7);
    EXPECT_FALSE(line->help);
}

TEST(CommandLine, RejectsBadInputWithAMessage) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Messages are compared in full, so rewording one in the parser means changing it here. An
    // empty value counts as missing, and \"3x\" fails although it begins with a digit.
    const Case cases[] = {
        {{"--fast"}, "unknown option '--fast'"},
        {{"--frames"}, "option '--frames' needs a value"},
        {{"--frames", "ten"}, "option '--frames' needs a whole number of at least 0, not 'ten'"},
        {{"--frames", "-1"}, "option '--frames' needs a whole number of at least 0, not '-1'"},
        {{"--seed", "3x"}, "option '--seed' needs a whole number, not '3x'"},
        {{"--save-dir"}, "option '--save-dir' needs a value"},
        {{"--remote-config", ""}, "option '--remote-config' needs a value"},
        {{"--input"}, "option '--input' needs a value"},
        {{"--session"}, "option '--session' needs a value"},
        {{"--stop-at-frame", "5"}, "option '--stop-at-frame' goes with '--session'"},
        {{"--session", "s.json", "--stop-at-frame", "-5"}, "option '--stop-at-frame' needs a whole number of at least 0, not '-5'"},
    };
    for (const Case& c : cases) {
        // A new string for each case, so that a message from the case before cannot satisfy the
        // comparison.
        std::string error;
        EXPECT_FALSE(CommandLine::Parse(c.args, error));
        EXPECT_EQ(error, c.message);
    }
}

TEST(CommandLine, ReadsTheSessionAndWhereToStopIt) {
    std::string error;
    auto line = CommandLine::Parse({"--session", "session/FirstSession.json", "--stop-at-frame", "900"}, error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->session, "session/FirstSession.json");
    EXPECT_EQ(line->stopAtFrame, 900);
}

TEST(CommandLine, ReadsTheDataFolder) {
    std::string error;
    auto line = CommandLine::Parse({"--data-dir", "/opt/game/data"}, error);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->dataDir, "/opt/game/data");
    EXPECT_FALSE(CommandLine::Parse({"--data-dir"}, error));
    EXPECT_EQ(error, "option '--data-dir' needs a value");
}
