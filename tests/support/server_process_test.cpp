// Starting and stopping a server child: stand-in servers written in sh.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "support/ServerProcess.h"

namespace {

using test_support::ServerProcess;
using ::testing::HasSubstr;

std::vector<std::string> Script(const std::string& text) { return {"-c", text}; }

TEST(ServerProcess, ReadsTheAddressAndStopsTheServerWithSigterm) {
  ServerProcess server("/bin/sh", Script("echo 'listening on 127.0.0.1:4321'; exec sleep 60"));
  EXPECT_EQ(server.firstLine(), "listening on 127.0.0.1:4321");
  EXPECT_EQ(server.host(), "127.0.0.1");
  EXPECT_EQ(server.port(), 4321);
  EXPECT_TRUE(server.running());
  int status = server.Stop();
  // Stop returns the raw waitpid status, which has to be decoded; sleep does not handle SIGTERM,
  // so the signal itself ends it.
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
  EXPECT_FALSE(server.running());
  // The second call finds no process id left and returns the stored status.
  EXPECT_EQ(server.Stop(), status);
}

TEST(ServerProcess, AServerThatIgnoresSigtermIsKilledAfterTheGrace) {
  // An ignored signal stays ignored across exec, so sleep disregards SIGTERM just as the shell
  // did. The address is split at its last colon, which leaves the brackets and inner colons in the
  // host.
  ServerProcess server("/bin/sh", Script("trap '' TERM; echo 'listening on [::1]:7'; exec sleep 60"));
  EXPECT_EQ(server.host(), "[::1]");
  auto start = std::chrono::steady_clock::now();
  int status = server.Stop();
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  // A loose bound above the 5 s grace, yet below the 60 s after which sleep would end by itself.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
}

TEST(ServerProcess, AFailedStartNamesTheProgramWhatWentWrongAndItsStandardError) {
  struct Case {
    std::string program;
    std::string script;
    std::vector<std::string> expected;
  };
  // In order: the output ends before a first line, the first line has another form, the port is
  // not a number, and exec fails.
  const std::vector<Case> cases{
      {"/bin/sh", "echo 'no database here' >&2; exit 2", {"/bin/sh did not start", "ended", "no database here"}},
      {"/bin/sh", "echo 'starting' >&2; echo 'hello'; exec sleep 60", {"first line is \"hello\"", "starting"}},
      {"/bin/sh", "echo 'listening on 127.0.0.1:x'", {"listening on HOST:PORT", "nothing on its standard error"}},
      {"/nowhere/tarmacrush-backend", "", {"/nowhere/tarmacrush-backend did not start", "cannot run it"}},
  };
  for (const auto& c : cases) {
    try {
      ServerProcess server(c.program, Script(c.script));
      ADD_FAILURE() << c.script << " started";
    } catch (const std::runtime_error& error) {
      for (const auto& part : c.expected) EXPECT_THAT(error.what(), HasSubstr(part)) << c.script;
    }
  }
}

// Ended, or a zombie that nobody reaps: either way no longer running.
bool Ended(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text;
  std::getline(stat, text);
  // The state letter follows the name in parentheses, which may itself hold a parenthesis, hence
  // the search for the last one. Empty text means the entry is gone.
  return text.empty() || text.substr(text.rfind(')') + 2, 1) == "Z";
}

TEST(ServerProcess, TheServerEndsWithATestProcessKilledOutright) {
  int channel[2];
  ASSERT_EQ(pipe(channel), 0);
  const pid_t test = fork();
  ASSERT_GE(test, 0);
  if (test == 0) {
    try {
      // The shell execs sleep under its own id, which it gives as the port.
      ServerProcess server("/bin/sh", Script("echo \"listening on 127.0.0.1:$$\"; exec sleep 60"));
      const pid_t pid = server.port();
      // The id is sent before the SIGKILL, which runs no destructor, so only the death signal set
      // in SpawnChild can end the server.
      if (write(channel[1], &pid, sizeof pid) == sizeof pid) raise(SIGKILL);
    } catch (...) {
    }
    _exit(1);
  }
  // With this end closed, the read below can see end of file if the child dies without writing.
  close(channel[1]);
  pid_t server = 0;
  const bool told = read(channel[0], &server, sizeof server) == sizeof server;
  close(channel[0]);
  waitpid(test, nullptr, 0);
  ASSERT_TRUE(told);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!Ended(server) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  const bool ended = Ended(server);
  // Keeps a failed run from leaving the sleep behind; the result was taken beforehand.
  if (!ended) kill(server, SIGKILL);
  EXPECT_TRUE(ended) << "process " << server << " outlived its test";
}

// The same path comes back on each call within one process, so a test removes its file when done.
std::string TempLog() {
  return (std::filesystem::temp_directory_path() / ("server-process-" + std::to_string(getpid()))).string();
}

std::string Contents(const std::string& path) {
  std::stringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

TEST(ServerProcess, ItsLogFileGetsAllItWroteOnStandardErrorByEitherRoute) {
  for (auto route : {test_support::LogRoute::Copied, test_support::LogRoute::Direct}) {
    const std::string log = TempLog();
    {
      // The shell runs a trap only once its foreground command returns, so the loop sleeps in
      // short steps to answer SIGTERM well within the grace.
      ServerProcess server("/bin/sh",
                           Script("trap 'echo after >&2; exit 0' TERM; echo before >&2; echo 'listening on 127.0.0.1:1'; "
                                  "while :; do sleep 0.05; done"),
                           log, route);
      // On the Copied route this also joins the draining thread, so "after" is in the file before
      // it is read.
      server.Stop();
    }
    EXPECT_EQ(Contents(log), "before\nafter\n") << static_cast<int>(route);
    std::filesystem::remove(log);
  }
}

TEST(ServerProcess, AFailedStartTellsWhatTheServerWroteInItsOwnLog) {
  const std::string log = TempLog();
  try {
    // On this route no pipe carries standard error; the exception's text is read back from the log
    // once the child has been reaped.
    ServerProcess server("/bin/sh", Script("echo 'no database here' >&2; exit 2"), log, test_support::LogRoute::Direct);
    ADD_FAILURE() << "started";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), HasSubstr("no database here"));
  }
  EXPECT_EQ(Contents(log), "no database here\n");
  std::filesystem::remove(log);
}

}  // namespace
