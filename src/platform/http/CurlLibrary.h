#pragma once
// libcurl, loaded by the HTTP worker when it starts rather than with the
// game: it and the thirty libraries it pulls in (TLS, Kerberos, LDAP, SSH)
// take several milliseconds to map, which a run that sends nothing never
// pays and a run that does pays on the worker's thread. Internal to the
// HTTP client.
#include <curl/curl.h>

#include <string>

namespace engine::http_detail {

struct CurlLibrary {
  decltype(&curl_easy_init) easy_init;
  decltype(&curl_easy_setopt) easy_setopt;
  decltype(&curl_easy_getinfo) easy_getinfo;
  decltype(&curl_easy_strerror) easy_strerror;
  decltype(&curl_easy_cleanup) easy_cleanup;
  decltype(&curl_multi_init) multi_init;
  decltype(&curl_multi_add_handle) multi_add_handle;
  decltype(&curl_multi_remove_handle) multi_remove_handle;
  decltype(&curl_multi_perform) multi_perform;
  decltype(&curl_multi_info_read) multi_info_read;
  decltype(&curl_multi_poll) multi_poll;
  decltype(&curl_multi_wakeup) multi_wakeup;
  decltype(&curl_multi_cleanup) multi_cleanup;
  decltype(&curl_slist_append) slist_append;
  decltype(&curl_slist_free_all) slist_free_all;
};

// The library, loaded and set up once per process (any thread); nullptr
// when it cannot be, with `error` saying why.
const CurlLibrary* LoadCurl(std::string& error);

}  // namespace engine::http_detail
