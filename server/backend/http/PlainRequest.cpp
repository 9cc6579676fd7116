/*
 * Recognises a simple POST in bytes already received and copies it into a library request. Each
 * check that fails returns nothing, and req is filled only after the last one, so a refusal leaves
 * both req and the bytes as they were for another parser. The views all point into pending; what
 * goes into req is copied, as that buffer is reused.
 */
#include "http/PlainRequest.h"

#include <algorithm>

namespace backend::http {
namespace {

// Header names and the values compared here are ASCII: folding case by
// hand spares a locale-aware call per character.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

std::optional<std::size_t> Digits(std::string_view text) {
  // Nine digits reach at most 999999999, so the sum cannot overflow. Signs and inner spaces fail
  // the digit test below.
  if (text.empty() || text.size() > 9) return std::nullopt;
  std::size_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::size_t>(c - '0');
  }
  return value;
}

}  // namespace

std::optional<std::size_t> ReadPlainPost(std::string_view pending, std::size_t longestBody, httplib::Request& req) {
  constexpr std::string_view kStart = "POST ", kVersion = " HTTP/1.1";
  const std::size_t headEnd = pending.find("\r\n\r\n");
  if (headEnd == std::string_view::npos || !pending.starts_with(kStart)) return std::nullopt;
  const std::size_t lineEnd = pending.find("\r\n");
  std::string_view line = pending.substr(0, lineEnd);
  if (!line.ends_with(kVersion)) return std::nullopt;
  // In "POST HTTP/1.1" the start and the version share one space, so the count wraps round to a
  // huge value; substr then yields "HTTP/1.1", which the slash test refuses.
  std::string_view target = line.substr(kStart.size(), line.size() - kStart.size() - kVersion.size());
  if (target.empty() || target.front() != '/' || target.find_first_of("?%# \t") != std::string_view::npos) {
    return std::nullopt;
  }

  std::optional<std::size_t> length;
  httplib::Headers headers;
  // The bound takes in the line break of the last header. Without headers, lineEnd equals headEnd
  // and the loop does not run, so the missing length refuses the request.
  for (std::size_t at = lineEnd + 2; at < headEnd + 2;) {
    std::size_t end = pending.find("\r\n", at);
    std::string_view header = pending.substr(at, end - at);
    at = end + 2;
    std::size_t colon = header.find(':');
    if (colon == 0 || colon == std::string_view::npos) return std::nullopt;
    std::string_view name = header.substr(0, colon), value = Trimmed(header.substr(colon + 1));
    if (SameName(name, "Transfer-Encoding") || SameName(name, "Content-Encoding") || SameName(name, "Expect")) {
      return std::nullopt;
    }
    if (SameName(name, "Connection") && !SameName(value, "keep-alive")) return std::nullopt;
    if (SameName(name, "Content-Length")) {
      // A second Content-Length is refused even if it repeats the first, so the body's end is
      // never ambiguous.
      if (length || !(length = Digits(value))) return std::nullopt;
    }
    headers.emplace(std::string(name), std::string(value));
  }
  // The blank line was found, so pending holds at least headEnd + 4 bytes and the subtraction
  // cannot wrap.
  if (!length || *length > longestBody || pending.size() - (headEnd + 4) < *length) return std::nullopt;

  req.method = "POST";
  req.version = "HTTP/1.1";
  req.target = std::string(target);
  req.path = req.target;
  req.headers = std::move(headers);
  req.body = std::string(pending.substr(headEnd + 4, *length));
  // With headEnd at 100 and a body of 20 bytes this is 124, where a following request would begin.
  return headEnd + 4 + *length;
}

}  // namespace backend::http
