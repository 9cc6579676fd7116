#pragma once
// Keeps a profile folder to one process: an exclusive lock on "prefs.lock"
// in the folder, held while the store is open. The system drops the lock
// when the process ends however it ends, so a killed game never leaves a
// stale lock behind.
#include <filesystem>
#include <memory>

namespace engine {

class ProfileLock {
 public:
  // Takes the folder's lock. Throws ProfileInUseError (naming the folder and
  // the holder's process id) while another process holds it. Returns null
  // when the lock file cannot be made (a read-only folder, where nothing can
  // be saved anyway).
  static std::unique_ptr<ProfileLock> Acquire(const std::filesystem::path& profileDir);

  explicit ProfileLock(int fd) : fd_(fd) {}
  ~ProfileLock();
  ProfileLock(const ProfileLock&) = delete;
  ProfileLock& operator=(const ProfileLock&) = delete;

 private:
  int fd_;
};

}  // namespace engine
