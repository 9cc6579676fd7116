/*
 * Takes a non-blocking exclusive flock on the lock file and keeps its descriptor open for the life
 * of the ProfileLock, whose destructor closes it and so gives up the lock. The pid goes into the
 * file after the lock is won, and a process that loses reads it to name the holder.
 */
#include "platform/prefs/ProfileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/prefs/PlayerPrefs.h"

namespace engine {

namespace {

std::string HolderOf(int fd) {
  char text[32] = {};
  const ssize_t n = pread(fd, text, sizeof text - 1, 0);
  std::string pid = n > 0 ? std::string(text, static_cast<size_t>(n)) : std::string();
  while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
  return pid.empty() ? "another process" : "process " + pid;
}

// The pid only names the holder in the message a second process gives, so
// failing to write it is no reason to stop.
void RecordHolder(int fd) {
  const std::string pid = std::to_string(getpid()) + "\n";
  // Emptied first because a shorter pid would leave the tail of a longer one: "812\n" written over
  // "12345\n" gives "812\n5\n".
  if (ftruncate(fd, 0) != 0) return;
  if (pwrite(fd, pid.data(), pid.size(), 0) < 0) return;
}

}  // namespace

std::unique_ptr<ProfileLock> ProfileLock::Acquire(const std::filesystem::path& profileDir) {
  const std::filesystem::path file = profileDir / "prefs.lock";
  const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return nullptr;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // errno is read before close can overwrite it. An empty holder marks a failure other than a
    // lock already held, and that gives null instead of an exception.
    const std::string holder = errno == EWOULDBLOCK ? HolderOf(fd) : std::string();
    close(fd);
    if (holder.empty()) return nullptr;
    throw ProfileInUseError("the profile " + profileDir.string() + " is in use by " + holder +
                            "; one profile can be played by one game at a time");
  }
  RecordHolder(fd);
  return std::make_unique<ProfileLock>(fd);
}

ProfileLock::~ProfileLock() { close(fd_); }

}  // namespace engine
