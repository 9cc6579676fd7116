/*
 * Edits the root tag as plain text, without parsing the XML. SvgAtSize cuts out what lies between
 * "<svg" and the next '>', has EraseAttribute remove the old sizing attributes, then joins the new
 * ones in front of what is left. The old ones must go first, as XML forbids repeating an attribute
 * in a tag.
 */
#include "platform/sdl/SvgAtSize.h"

#include <cctype>

namespace engine::sdl {

namespace {

// Removes ` name="..."` (or with single quotes) from the root tag, matching
// whole names only.
void EraseAttribute(std::string& tag, const std::string& name) {
  for (size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
    // Keeps "width" from matching inside "stroke-width".
    if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
    size_t p = at + name.size();
    while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
    if (p >= tag.size() || tag[p] != '=') continue;
    ++p;
    while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
    if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) return;
    const size_t end = tag.find(tag[p], p + 1);
    if (end == std::string::npos) return;
    // The space before goes too: in ` id="a" width="10"`, at is 8 and end 17, so 11 characters go
    // from index 7.
    tag.erase(at - 1, end + 1 - (at - 1));
    return;
  }
}

}  // namespace

std::string SvgAtSize(const std::string& svg, int width, int height) {
  const size_t open = svg.find("<svg");
  if (open == std::string::npos) return svg;
  const size_t close = svg.find('>', open);
  if (close == std::string::npos) return svg;
  std::string tag = svg.substr(open + 4, close - open - 4);
  if (tag.find("viewBox") == std::string::npos) return svg;
  for (const char* name : {"width", "height", "preserveAspectRatio"}) EraseAttribute(tag, name);
  const std::string size = " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
                           "\" preserveAspectRatio=\"none\"";
  return svg.substr(0, open + 4) + size + tag + svg.substr(close);
}

}  // namespace engine::sdl
