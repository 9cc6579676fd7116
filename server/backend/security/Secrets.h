#pragma once
// Random identifiers and secrets, from the operating system's generator.

#include <cstdint>
#include <string>
#include <string_view>

namespace backend::security {

// A random version-4 UUID in its 36-character text form.
std::string NewUuid();
// A device token: 32 random bytes as 64 hexadecimal digits.
std::string NewDeviceToken();
// A random number from 1 to 2147483647.
std::int32_t NewPositiveId();
// The SHA-256 of a token, as hexadecimal digits: what the database keeps.
std::string HashToken(std::string_view token);
// Compares two secrets in a time that does not depend on where they differ.
bool SameSecret(std::string_view a, std::string_view b);

}  // namespace backend::security
