#pragma once
// A SQLite VFS over the system's own that gathers what a commit appends to
// the write-ahead log and writes it with one call, instead of two calls
// per page (a frame's header, then its page). A commit of three pages then
// costs one write and one sync where it cost six writes and one sync.
//
// Gathered bytes reach the file before anything could need them there: the
// log's sync (at every commit, as SqliteDatabase syncs with
// synchronous=FULL, and before the commit is published to other
// connections), a read, a truncation, a size query, a write elsewhere in
// the file, or the file's closing. Bytes a failed write gathered are
// dropped, as a crash would drop them: the log ignores frames after its
// last synced commit. Every other file (the database itself, its
// shared-memory index) is passed through untouched.

namespace backend::storage {

// The name of the VFS to open a database with; registered on first use.
const char* GatheringVfs();

}  // namespace backend::storage
