#pragma once
// A second game process on a profile: a forked child that opens the store in
// `dir`, banks `coins` and keeps the profile open until Finish, when it banks
// them once more and ends.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/prefs/PlayerPrefs.h"

class ProfileHolder {
 public:
  ProfileHolder(const std::filesystem::path& dir, int coins) {
    int ready[2], go[2];
    if (pipe(ready) != 0 || pipe(go) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(ready[0]);
      close(go[1]);
      engine::PlayerPrefs::Open(dir);
      engine::PlayerPrefs::AddInt("MoneySocre1", coins);
      char byte = 1;
      if (write(ready[1], &byte, 1) != 1 || read(go[0], &byte, 1) < 0) _exit(2);
      engine::PlayerPrefs::AddInt("MoneySocre1", coins);
      _exit(0);
    }
    close(ready[1]);
    close(go[0]);
    go_ = go[1];
    char byte = 0;
    if (read(ready[0], &byte, 1) != 1) pid_ = -1;
    close(ready[0]);
  }
  // Lets the child bank once more and end; returns its exit status.
  int Finish() {
    close(go_);
    go_ = -1;
    int status = 0;
    waitpid(pid_, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  pid_t pid() const { return pid_; }
  ~ProfileHolder() {
    if (go_ >= 0) Finish();
  }
  ProfileHolder(const ProfileHolder&) = delete;
  ProfileHolder& operator=(const ProfileHolder&) = delete;

 private:
  pid_t pid_ = -1;
  int go_ = -1;
};

