#pragma once
// Values put into a text in place of its "{0}", "{1}", ... marks (every
// occurrence; marks without a value stay as they are).
#include <string>
#include <vector>

namespace engine {

std::string FillPlaceholders(std::string text, const std::vector<std::string>& values);

}  // namespace engine
