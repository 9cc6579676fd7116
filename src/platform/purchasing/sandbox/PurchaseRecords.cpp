/*
 * Keeps the sandbox's pending and owned purchases, plus the next transaction number, in memory and
 * mirrors them to one JSON file. Open must come first: it sets the path, resets the state and
 * loads what the file holds. Each change then rewrites the whole file through Save. A failed save
 * is logged but not returned to the caller, so memory can run ahead of the disk.
 */
#include "platform/purchasing/sandbox/PurchaseRecords.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include "platform/json/BoundedJson.h"
#include "platform/log/Debug.h"

namespace engine {

namespace {

constexpr JsonLimits kLimits{4 * 1024 * 1024, 4};

nlohmann::json ToJson(const std::vector<PurchaseRecord>& records) {
  nlohmann::json list = nlohmann::json::array();
  // Each inner pair begins with a string, so the JSON library makes an object of the two pairs,
  // not an array of arrays.
  for (const PurchaseRecord& r : records) list.push_back({{"transaction", r.transaction}, {"product", r.product}});
  return list;
}

// Throws when the list is not a list of records.
std::vector<PurchaseRecord> FromJson(const nlohmann::json& list) {
  // A JSON null iterates like an empty list, so without this test it would pass as having no
  // records.
  if (!list.is_array()) throw std::runtime_error("a record list is not an array");
  std::vector<PurchaseRecord> records;
  for (const nlohmann::json& r : list) {
    records.push_back({r.at("transaction").get<std::string>(), r.at("product").get<std::string>()});
  }
  return records;
}

bool WriteWhole(const std::filesystem::path& file, const std::string& text) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  size_t written = 0;
  // write may take fewer bytes than asked, so the loop continues from where it stopped. An early
  // break shows up below as a size mismatch.
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n <= 0) break;
    written += static_cast<size_t>(n);
  }
  const bool ok = written == text.size() && ::fsync(fd) == 0;
  // close stands first so that the descriptor is released even when writing or syncing has failed.
  return ::close(fd) == 0 && ok;
}

}  // namespace

void PurchaseRecords::Open(const std::filesystem::path& profileDir) {
  file_ = profileDir / kFileName;
  pending_.clear();
  owned_.clear();
  next_ = 1;
  Load();
}

// Clearing the path turns Save into a no-op. The lists stay in memory until the next Open resets
// them.
void PurchaseRecords::Close() { file_.clear(); }

void PurchaseRecords::Load() {
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return;
  std::string error;
  auto doc = ReadBoundedJson(file_, kLimits, error);
  try {
    if (!doc) throw std::runtime_error(error);
    pending_ = FromJson(doc->at("pending"));
    owned_ = FromJson(doc->at("owned"));
    next_ = doc->at("next").get<uint64_t>();
  } catch (const std::exception& e) {
    // The failure may come after pending_ or owned_ was already filled, so all three fields go
    // back to their starting values together.
    pending_.clear();
    owned_.clear();
    next_ = 1;
    std::filesystem::path aside = file_;
    aside += ".corrupt";
    std::filesystem::rename(file_, aside, ec);
    Debug::LogError("Store sandbox: " + file_.string() + " holds no purchase records (" + e.what() +
                    "); moved aside to " + aside.string() + ", starting with none");
  }
}

void PurchaseRecords::Save() const {
  if (file_.empty()) return;
  const nlohmann::json doc{{"next", next_}, {"pending", ToJson(pending_)}, {"owned", ToJson(owned_)}};
  std::filesystem::path side = file_;
  side += ".new";
  std::error_code ec;
  // The text goes to a side file first, so a failed write leaves the previous records untouched,
  // and the rename replaces them in one step. The comma expression runs the rename and then tests
  // its error code.
  if (!WriteWhole(side, doc.dump(1)) || (std::filesystem::rename(side, file_, ec), ec)) {
    Debug::LogError("Store sandbox: cannot save the purchase records to " + file_.string());
  }
}

std::string PurchaseRecords::NewTransaction() {
  // The counter is advanced and saved before the id is handed out, so a restart does not issue it
  // again once that save succeeds. With next_ at 7, the result is "sandbox-7" and the file holds
  // 8.
  const std::string id = "sandbox-" + std::to_string(next_++);
  Save();
  return id;
}

void PurchaseRecords::AddPending(const PurchaseRecord& record) {
  pending_.push_back(record);
  Save();
}

bool PurchaseRecords::RemovePending(const std::string& transaction) {
  const auto it = std::find_if(pending_.begin(), pending_.end(),
                               [&](const PurchaseRecord& r) { return r.transaction == transaction; });
  // An unknown or already removed transaction changes nothing and skips the save, so a repeated
  // call just returns false.
  if (it == pending_.end()) return false;
  pending_.erase(it);
  Save();
  return true;
}

bool PurchaseRecords::IsPending(const std::string& transaction) const {
  return std::any_of(pending_.begin(), pending_.end(),
                     [&](const PurchaseRecord& r) { return r.transaction == transaction; });
}

void PurchaseRecords::AddOwned(const PurchaseRecord& record) {
  // One record is kept per product: buying an owned product again leaves the first record and its
  // transaction in place.
  if (!Owns(record.product)) owned_.push_back(record);
  Save();
}

bool PurchaseRecords::Owns(const std::string& product) const {
  return std::any_of(owned_.begin(), owned_.end(), [&](const PurchaseRecord& r) { return r.product == product; });
}

}  // namespace engine
