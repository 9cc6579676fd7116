#pragma once
// A tool's refusals, as a table: each set of arguments ends it with code 2
// and a message, and --help with code 0 and a word the help must hold.
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "support/RunGame.h"

struct Refusal {
  std::string args;
  std::string message;
};

inline void ExpectRefusalsAndHelp(const std::function<GameRun(const std::string&)>& tool,
                                  const std::vector<Refusal>& refusals, const std::string& helpMentions) {
  for (const Refusal& r : refusals) {
    const GameRun run = tool(r.args);
    EXPECT_EQ(run.exitCode, 2) << r.args;
    EXPECT_THAT(run.output, ::testing::HasSubstr(r.message)) << r.args;
  }
  const GameRun help = tool("--help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_THAT(help.output, ::testing::HasSubstr(helpMentions));
}
