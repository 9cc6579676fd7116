#include "platform/sdl/Fonts.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/log/Debug.h"

namespace engine::sdl {

namespace {
// Both families draw with DejaVu Sans. Our Arabic arrives as presentation
// forms in display order; Noto's Arabic fonts join an alef followed by a lam
// into a lam-alef ligature in that order ("بالعكس" comes out wrong), and
// Noto Naskh has no '%'. The family stays in the face, so labels keep
// saying which script they hold.
std::vector<std::string> Candidates(const FontFace& face) {
  const char* const dejavuDirs[] = {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/TTF/",
                                    "/usr/share/fonts/dejavu/"};
  std::vector<std::string> files;
  for (const char* dir : dejavuDirs) {
    files.push_back(std::string(dir) + (face.bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf"));
  }
  if (face.bold) {
    for (const char* dir : dejavuDirs) files.push_back(std::string(dir) + "DejaVuSans.ttf");
  }
  return files;
}
}  // namespace

std::string FindFontFile(const FontFace& face) {
  std::error_code ec;
  for (const std::string& file : Candidates(face)) {
    if (std::filesystem::is_regular_file(file, ec)) return file;
  }
  return {};
}

Fonts::Fonts() { TTF_Init(); }

Fonts::~Fonts() {
  for (auto& [key, open] : open_) TTF_CloseFont(open.font);
  open_.clear();
  TTF_Quit();
}

const std::vector<char>* Fonts::FileOf(const FontFace& face) {
  auto it = files_.find(face);
  if (it == files_.end()) {
    std::unique_ptr<std::vector<char>> bytes;
    if (const std::string file = FindFontFile(face); !file.empty()) {
      std::ifstream in(file, std::ios::binary);
      bytes = std::make_unique<std::vector<char>>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (!bytes || bytes->empty()) {
      Debug::LogError("Fonts: no font file for '" + face.family + "'" + (face.bold ? " bold" : "") +
                      " (install fonts-dejavu-core and fonts-noto-core)");
      bytes.reset();
    }
    it = files_.emplace(face, std::move(bytes)).first;
  }
  return it->second.get();
}

TTF_Font* Fonts::Get(const FontFace& face, int pixelSize) {
  const auto key = std::make_tuple(face, pixelSize);
  if (auto it = open_.find(key); it != open_.end()) {
    it->second.lastUsed = frame_;
    return it->second.font;
  }
  const std::vector<char>* file = FileOf(face);
  if (!file || pixelSize <= 0) return nullptr;
  // The bytes stay loaded for as long as any size of the face is open.
  TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(file->data(), static_cast<int>(file->size())), 1, pixelSize);
  if (!font) {
    Debug::LogError(std::string("Fonts: cannot open '") + face.family + "': " + TTF_GetError());
    return nullptr;
  }
  open_.emplace(key, Open{font, frame_});
  return font;
}

void Fonts::EndFrame(int frames) {
  ++frame_;
  for (auto it = open_.begin(); it != open_.end();) {
    if (frame_ - it->second.lastUsed > frames) {
      TTF_CloseFont(it->second.font);
      it = open_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::sdl
