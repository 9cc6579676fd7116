#pragma once
// Runs the game binary headless and reads back what it wrote.
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

struct GameRun {
  int exitCode = -1;
  std::string output;  // stdout and stderr
  std::string report;
  nlohmann::json json() const { return nlohmann::json::parse(report); }
};

class TempDir {
 public:
  TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "tarmacrush-test-XXXXXX").string();
    path_ = mkdtemp(tmpl.data());
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string file(const std::string& name) const { return (path_ / name).string(); }
  std::string write(const std::string& name, const std::string& text) const {
    std::ofstream(file(name)) << text;
    return file(name);
  }

 private:
  std::filesystem::path path_;
};

// Runs a shell command, keeping what it printed (stdout and stderr).
inline GameRun RunCommand(const std::string& command) {
  GameRun run;
  if (FILE* p = popen((command + " 2>&1").c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) run.output.append(buf, n);
    const int status = pclose(p);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  return run;
}

// `args` are appended to the command line as given (quote as for a shell).
inline GameRun RunGame(const std::string& args, const std::string& reportFile = "") {
  std::string cmd = std::string(TARMACRUSH_BINARY) + " " + args;
  if (!reportFile.empty()) cmd += " --report " + reportFile;
  GameRun run = RunCommand(cmd);
  if (!reportFile.empty()) {
    std::ifstream in(reportFile, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    run.report = s.str();
  }
  return run;
}
