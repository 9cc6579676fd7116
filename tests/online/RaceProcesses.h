#pragma once
// Game processes for the online race's tests: each runs headless in real
// time against a room server, with its own profile, script and report. A
// process still running when its object goes is killed by its id, so a
// failing test leaves nothing behind.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/RunGame.h"

class GameProcess {
 public:
  // `scene` is where it starts: the race's own quick start or a lobby;
  // `extra` adds to the command line.
  GameProcess(const TempDir& dir, const std::string& name, int roomsPort, const std::string& scene,
              const std::string& script, int seconds, int seed, const std::vector<std::string>& extra = {})
      : report_(dir.file(name + ".json")) {
    const std::string scriptFile = dir.write(name + "-script.json", script);
    std::vector<std::string> args = {TARMACRUSH_BINARY, "--headless", "--realtime", "--scene", scene,
                                           "--autopilot", "--seconds", std::to_string(seconds), "--seed",
                                           std::to_string(seed), "--profile", dir.file(name + "-profile"),
                                           "--set", "rooms.address=127.0.0.1:" + std::to_string(roomsPort),
                                           "--pref", "NewGUSTName=string:" + name,
                                           "--script", scriptFile, "--report", report_};
    args.insert(args.end(), extra.begin(), extra.end());
    const std::string out = dir.file(name + ".out");
    pid_ = fork();
    if (pid_ == 0) {
      const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(fd, 1);
      dup2(fd, 2);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      setenv("SDL_VIDEODRIVER", "offscreen", 1);
      std::vector<char*> argv;
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
  }
  ~GameProcess() { Kill(); }
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  pid_t pid() const { return pid_; }
  // The exit status, or -1 when it had to be killed after `timeout`.
  int Wait(std::chrono::seconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (pid_ > 0) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      if (std::chrono::steady_clock::now() > deadline) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    Kill();
    return -1;
  }
  void Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  nlohmann::json Report() const {
    std::ifstream in(report_);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
  }

 private:
  pid_t pid_ = -1;
  std::string report_;
};

// The messages of a report's log, in order.
inline std::vector<std::string> LogLines(const nlohmann::json& report) {
  std::vector<std::string> lines;
  for (const auto& line : report["log"]) lines.push_back(line["message"].get<std::string>());
  return lines;
}

// The log split at each race's start ("Creating Player").
inline std::vector<std::vector<std::string>> Races(const std::vector<std::string>& lines) {
  std::vector<std::vector<std::string>> races;
  for (const std::string& line : lines) {
    if (line == "Creating Player") races.emplace_back();
    if (!races.empty()) races.back().push_back(line);
  }
  return races;
}

// The shared spawns a race logged (what the master sent, or what the other
// phone placed), in order, until this phone began drawing its own.
inline std::vector<std::string> Spawns(const std::vector<std::string>& race) {
  std::vector<std::string> spawns;
  for (const std::string& line : race) {
    if (line.find("this phone draws the road's spawns now") != std::string::npos) break;
    if (line.rfind("Shared spawn: ", 0) == 0) spawns.push_back(line);
  }
  return spawns;
}

inline bool Has(const std::vector<std::string>& lines, const std::string& part) {
  for (const std::string& line : lines) {
    if (line.find(part) != std::string::npos) return true;
  }
  return false;
}

inline int IntPref(const nlohmann::json& report, const std::string& key) {
  return report["prefs"].contains(key) ? report["prefs"][key]["value"].get<int>() : 0;
}
