/*
 * Wraps SQLite's default VFS so that consecutive small writes to a write-ahead log reach the
 * system as one larger write. Open puts a File in front of the default VFS's own file and gives it
 * a buffer only when SQLite opens a log; a file without one has its writes forwarded as they come.
 * Write extends the buffer, and Read, Truncate, Sync, FileSize, Fetch and Close empty it through
 * WriteGathered before they touch the real file. The remaining calls are plain forwards to
 * `underlying`, which GatheringVfs sets once, before it registers the wrapper.
 */
#include "storage/GatheringVfs.h"

#include <sqlite3.h>

#include <mutex>
#include <new>
#include <vector>

namespace backend::storage {
namespace {

// A commit larger than this is written in several calls. The system's VFS
// takes at most 128 KiB in one write (it masks the length to 17 bits).
constexpr std::size_t kMostGathered = 64 * 1024;

sqlite3_vfs* underlying = nullptr;  // SQLite's default VFS

// Our part of a file SQLite opened through us; the default VFS's file follows
// it in the same allocation.
struct File {
  // Must stay the first member: SQLite only knows a sqlite3_file*, and Of casts that same address
  // back to File.
  sqlite3_file base;
  sqlite3_file* real;
  std::vector<char>* gathered;  // a log's bytes not written yet (null for other files)
  sqlite3_int64 gatheredAt;     // the file offset of gathered[0]
};

File& Of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
sqlite3_file* Real(sqlite3_file* file) { return Of(file).real; }

// Writes what was gathered. On failure it is dropped: SQLite gives up the
// commit and writes its frames again if it tries again.
int WriteGathered(File& file) {
  // At most kMostGathered bytes are held, so the length fits the int that xWrite takes.
  if (!file.gathered || file.gathered->empty()) return SQLITE_OK;
  int rc = file.real->pMethods->xWrite(file.real, file.gathered->data(), static_cast<int>(file.gathered->size()),
                                       file.gatheredAt);
  // Cleared on success too, or the next call would write the same bytes again. The vector keeps
  // its capacity, so later commits reuse the memory.
  file.gathered->clear();
  return rc;
}

// The buffer is freed and the real file closed even when the last write fails, since SQLite does
// not close a file twice. The write's error wins over the close's, as it is the one that lost
// bytes.
int Close(sqlite3_file* f) {
  File& file = Of(f);
  int written = WriteGathered(file);
  delete file.gathered;
  file.gathered = nullptr;
  int closed = file.real->pMethods->xClose(file.real);
  return written != SQLITE_OK ? written : closed;
}

int Read(sqlite3_file* f, void* into, int size, sqlite3_int64 at) {
  if (int rc = WriteGathered(Of(f)); rc != SQLITE_OK) return rc;
  return Real(f)->pMethods->xRead(Real(f), into, size, at);
}

// SQLITE_OK for a log means only that the bytes are held: an error in writing them shows up later,
// from whichever call empties the buffer.
int Write(sqlite3_file* f, const void* bytes, int size, sqlite3_int64 at) {
  File& file = Of(f);
  if (!file.gathered) return file.real->pMethods->xWrite(file.real, bytes, size, at);
  auto& gathered = *file.gathered;
  // Only a write that starts exactly where the buffer ends may join it. With gatheredAt 4096 and
  // 24 bytes held, a write at 4120 follows and one at 4096 does not. An empty buffer never
  // matches, which is how gatheredAt gets its first value below.
  const bool follows = !gathered.empty() && at == file.gatheredAt + static_cast<sqlite3_int64>(gathered.size());
  // With 64,000 bytes held, 1,024 more make 65,024 and still fit under 65,536; the next 1,024
  // would make 66,048, so the buffer is written out first and starts again at `at`.
  if (!follows || gathered.size() + size > kMostGathered) {
    if (int rc = WriteGathered(file); rc != SQLITE_OK) return rc;
    if (static_cast<std::size_t>(size) > kMostGathered) return file.real->pMethods->xWrite(file.real, bytes, size, at);
    file.gatheredAt = at;
  }
  const char* from = static_cast<const char*>(bytes);
  try {
    gathered.insert(gathered.end(), from, from + size);
  } catch (const std::bad_alloc&) {
    // The failed insert left the buffer as it was, so these bytes go directly to their own offset.
    // The next write then no longer follows the buffer's end and starts a new run.
    return file.real->pMethods->xWrite(file.real, bytes, size, at);
  }
  return SQLITE_OK;
}

// Bytes written after the cut could make the file grow again, so they go out before it.
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  if (int rc = WriteGathered(Of(f)); rc != SQLITE_OK) return rc;
  return Real(f)->pMethods->xTruncate(Real(f), size);
}

// A failed write must end the call here: syncing anyway would report as durable a commit whose
// frames never reached the file.
int Sync(sqlite3_file* f, int flags) {
  if (int rc = WriteGathered(Of(f)); rc != SQLITE_OK) return rc;
  return Real(f)->pMethods->xSync(Real(f), flags);
}

// The real file does not count held bytes yet: with 4,096 on disk and 1,048 held, the answer must
// be 5,144.
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
  if (int rc = WriteGathered(Of(f)); rc != SQLITE_OK) return rc;
  return Real(f)->pMethods->xFileSize(Real(f), size);
}

// From here to Unfetch only Fetch empties the buffer, because it can hand out a direct view of the
// file's content.
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** at) {
  return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, at);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleting) { return Real(f)->pMethods->xShmUnmap(Real(f), deleting); }
int Fetch(sqlite3_file* f, sqlite3_int64 at, int size, void** out) {
  if (int rc = WriteGathered(Of(f)); rc != SQLITE_OK) return rc;
  return Real(f)->pMethods->xFetch(Real(f), at, size, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 at, void* page) { return Real(f)->pMethods->xUnfetch(Real(f), at, page); }

// Filled by position, so the order must be that of sqlite3_io_methods. Version 3 promises SQLite
// that the shared-memory methods and Fetch and Unfetch exist. Every open file points at this
// table, hence its static lifetime.
const sqlite3_io_methods kMethods = {
    3,         Close,    Read,     Write,      Truncate, Sync,       FileSize, Lock,    Unlock,
    CheckReservedLock, FileControl, SectorSize, DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier, ShmUnmap,
    Fetch,     Unfetch,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  File& file = Of(f);
  file.base.pMethods = nullptr;  // SQLite calls no method of a file that failed to open
  // The space behind File exists because szOsFile, set in GatheringVfs, asks SQLite for both sizes
  // together.
  file.real = reinterpret_cast<sqlite3_file*>(&file + 1);
  file.gathered = nullptr;
  file.gatheredAt = 0;
  int rc = underlying->xOpen(underlying, name, file.real, flags, outFlags);
  if (rc != SQLITE_OK) return rc;
  // If this allocation fails, `gathered` stays null and the log is simply written call by call.
  if (flags & SQLITE_OPEN_WAL) file.gathered = new (std::nothrow) std::vector<char>();
  file.base.pMethods = &kMethods;
  return SQLITE_OK;
}

// These forwards pass `underlying` instead of the VFS they were called on, since the default VFS's
// methods expect their own object there.
int Delete(sqlite3_vfs*, const char* name, int syncDir) { return underlying->xDelete(underlying, name, syncDir); }
int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return underlying->xAccess(underlying, name, flags, out); }
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  return underlying->xFullPathname(underlying, name, size, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) { return underlying->xDlOpen(underlying, name); }
void DlError(sqlite3_vfs*, int size, char* out) { underlying->xDlError(underlying, size, out); }
void (*DlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) { return underlying->xDlSym(underlying, handle, symbol); }
void DlClose(sqlite3_vfs*, void* handle) { underlying->xDlClose(underlying, handle); }
int Randomness(sqlite3_vfs*, int size, char* out) { return underlying->xRandomness(underlying, size, out); }
int Sleep(sqlite3_vfs*, int micros) { return underlying->xSleep(underlying, micros); }
int CurrentTime(sqlite3_vfs*, double* out) { return underlying->xCurrentTime(underlying, out); }
int GetLastError(sqlite3_vfs*, int size, char* out) { return underlying->xGetLastError(underlying, size, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return underlying->xCurrentTimeInt64(underlying, out); }

constexpr const char* kName = "tarmacrush-gathering";

}  // namespace

// The VFS object is static because SQLite keeps the pointer it is given. `underlying` is looked up
// before registration, so no forward can run without it.
const char* GatheringVfs() {
  static std::once_flag registered;
  std::call_once(registered, [] {
    underlying = sqlite3_vfs_find(nullptr);
    static sqlite3_vfs vfs{};
    // Version 2 covers xCurrentTimeInt64 but not the system-call methods of version 3, which stay
    // null.
    vfs.iVersion = 2;
    vfs.szOsFile = static_cast<int>(sizeof(File)) + underlying->szOsFile;
    vfs.mxPathname = underlying->mxPathname;
    vfs.zName = kName;
    vfs.xOpen = Open;
    vfs.xDelete = Delete;
    vfs.xAccess = Access;
    vfs.xFullPathname = FullPathname;
    vfs.xDlOpen = DlOpen;
    vfs.xDlError = DlError;
    vfs.xDlSym = DlSym;
    vfs.xDlClose = DlClose;
    vfs.xRandomness = Randomness;
    vfs.xSleep = Sleep;
    vfs.xCurrentTime = CurrentTime;
    vfs.xGetLastError = GetLastError;
    vfs.xCurrentTimeInt64 = CurrentTimeInt64;
    // Zero keeps the system's VFS as the default: only a database opened with this name goes
    // through the wrapper.
    sqlite3_vfs_register(&vfs, 0);
  });
  return kName;
}

}  // namespace backend::storage
