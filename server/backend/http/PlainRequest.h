#pragma once
// The common form of a small POST, read without the library: a request line
// "POST <path> HTTP/1.1", headers with a Content-Length, and the whole body,
// all already received. Anything else (a query or escapes in the path, a
// chunked, compressed or "Expect"ing request, one that asks to close, one
// not yet received whole) is left to the library, which handles every form.

#include <httplib.h>

#include <cstddef>
#include <optional>
#include <string_view>

namespace backend::http {

// Fills `req` (method, target, path, version, headers, body) from the start
// of `pending` and returns how many bytes the request took; nothing when
// the request is not of that form, or the body exceeds `longestBody`.
std::optional<std::size_t> ReadPlainPost(std::string_view pending, std::size_t longestBody, httplib::Request& req);

}  // namespace backend::http
