#pragma once
// The store sandbox's own records: purchases delivered but not yet answered
// "complete", and the non-consumables owned. Kept whole in one JSON file
// that is written to a side file and renamed over the old one.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct PurchaseRecord {
  std::string transaction;
  std::string product;
};

class PurchaseRecords {
 public:
  static constexpr const char* kFileName = "purchases-sandbox.json";

  // Reads the folder's records; a file that cannot be read as records is
  // reported, moved aside (".corrupt") and the records start empty.
  void Open(const std::filesystem::path& profileDir);
  // Forgets the folder; records live in memory from then on.
  void Close();

  std::string NewTransaction();
  void AddPending(const PurchaseRecord& record);
  // The pending record of `transaction`, taken out; false when there was none.
  bool RemovePending(const std::string& transaction);
  bool IsPending(const std::string& transaction) const;
  const std::vector<PurchaseRecord>& pending() const { return pending_; }

  void AddOwned(const PurchaseRecord& record);
  bool Owns(const std::string& product) const;
  const std::vector<PurchaseRecord>& owned() const { return owned_; }

 private:
  void Load();
  void Save() const;

  std::filesystem::path file_;  // empty: in memory
  std::vector<PurchaseRecord> pending_, owned_;
  uint64_t next_ = 1;
};

}  // namespace engine
