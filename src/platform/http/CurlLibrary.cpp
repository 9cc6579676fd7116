/*
 * Opens libcurl at run time and gathers the functions the client uses into a table of pointers.
 * LoadCurl runs Open once; Open looks up each symbol through Resolve and sets libcurl up only if
 * none is missing. The outcome is kept, so a failed load gives the same error on later calls.
 */
#include "platform/http/CurlLibrary.h"

#include <dlfcn.h>

namespace engine::http_detail {

namespace {
// The library of the ABI our headers describe.
constexpr const char* kSoname = "libcurl.so.4";

struct Loaded {
  CurlLibrary library{};
  std::string error;  // empty once loaded
};

template <typename Fn>
bool Resolve(void* handle, const char* name, Fn& fn, std::string& error) {
  fn = reinterpret_cast<Fn>(dlsym(handle, name));
  // Keeps the first missing name, so the error points at the earliest failure.
  if (!fn && error.empty()) error = std::string(kSoname) + " has no " + name;
  return fn != nullptr;
}

Loaded Open() {
  Loaded out;
  // RTLD_NOW makes an unresolved symbol fail here rather than at a first call later; RTLD_LOCAL
  // keeps libcurl's symbols out of libraries loaded afterwards.
  void* handle = dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    out.error = std::string("cannot load ") + kSoname + (why ? std::string(": ") + why : std::string());
    return out;
  }
  CurlLibrary& c = out.library;
  std::string& e = out.error;
  Resolve(handle, "curl_easy_init", c.easy_init, e);
  Resolve(handle, "curl_easy_setopt", c.easy_setopt, e);
  Resolve(handle, "curl_easy_getinfo", c.easy_getinfo, e);
  Resolve(handle, "curl_easy_strerror", c.easy_strerror, e);
  Resolve(handle, "curl_easy_cleanup", c.easy_cleanup, e);
  Resolve(handle, "curl_multi_init", c.multi_init, e);
  Resolve(handle, "curl_multi_add_handle", c.multi_add_handle, e);
  Resolve(handle, "curl_multi_remove_handle", c.multi_remove_handle, e);
  Resolve(handle, "curl_multi_perform", c.multi_perform, e);
  Resolve(handle, "curl_multi_info_read", c.multi_info_read, e);
  Resolve(handle, "curl_multi_poll", c.multi_poll, e);
  Resolve(handle, "curl_multi_wakeup", c.multi_wakeup, e);
  Resolve(handle, "curl_multi_cleanup", c.multi_cleanup, e);
  Resolve(handle, "curl_slist_append", c.slist_append, e);
  Resolve(handle, "curl_slist_free_all", c.slist_free_all, e);
  decltype(&curl_global_init) globalInit = nullptr;
  // The order of the tests matters: globalInit is called only if it was found and no earlier
  // lookup left an error.
  if (Resolve(handle, "curl_global_init", globalInit, e) && e.empty() && globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    e = std::string(kSoname) + " could not be set up";
  }
  return out;
}
}  // namespace

const CurlLibrary* LoadCurl(std::string& error) {
  static const Loaded loaded = Open();  // the library stays for the process
  if (!loaded.error.empty()) {
    error = loaded.error;
    return nullptr;
  }
  return &loaded.library;
}

}  // namespace engine::http_detail
