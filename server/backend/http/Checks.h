#pragma once
// Checks of what clients send, each refusing with a clear BAD_REQUEST.

#include <string>

namespace backend::http {

// A display name: trimmed, 1 to 32 characters of valid UTF-8, no control
// characters. Returns the trimmed name.
std::string CheckedName(const std::string& name);

// A board name: 1 to 64 letters, digits, spaces, '_', '-' or '.'.
std::string CheckedBoardName(const std::string& name);

// Printable ASCII of 1 to `longest` characters.
bool IsPrintableAscii(const std::string& text, std::size_t longest);

}  // namespace backend::http
