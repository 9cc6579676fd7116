// Writes every synthesised game sound as a 16-bit mono WAV file, to listen to
// them outside the game.
#include <cstdint>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "platform/audio/SoundSynth.h"

namespace {

// Turns each sound in kAllGameSounds into samples at one rate and writes it as its own WAV file.
// main settles the arguments and creates the folder first, then handles one sound at a time and
// stops at the first failure it detects, leaving earlier files in place. Status 2 means bad
// arguments or an invalid_argument from synthesis, 1 a folder or file that could not be written.
// WriteWav builds the header through the two Put functions, which emit the low byte first whatever
// the host's byte order.
void PutU32(std::ofstream& out, uint32_t v) {
  const char bytes[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
  out.write(bytes, 4);
}

void PutU16(std::ofstream& out, uint16_t v) {
  const char bytes[2] = {char(v), char(v >> 8)};
  out.write(bytes, 2);
}

// RIFF/WAVE with one PCM "fmt " chunk and one "data" chunk, little-endian.
bool WriteWav(const std::filesystem::path& path, const engine::SampleBuffer& buffer) {
  std::ofstream out(path, std::ios::binary);
  const uint32_t dataBytes = static_cast<uint32_t>(buffer.samples.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the fmt chunk and 8
  // for the data header make 36. With 100 samples it is 236.
  PutU32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  PutU32(out, 16);
  PutU16(out, 1);  // PCM
  PutU16(out, 1);  // mono
  PutU32(out, static_cast<uint32_t>(buffer.sampleRate));
  // Bytes per second at 2 bytes per frame: 44100 Hz gives 88200.
  PutU32(out, static_cast<uint32_t>(buffer.sampleRate) * 2);
  PutU16(out, 2);   // bytes per frame
  PutU16(out, 16);  // bits per sample
  out.write("data", 4);
  PutU32(out, dataBytes);
  // The cast keeps the bit pattern, so -1 is written as FF FF.
  for (int16_t s : buffer.samples) PutU16(out, static_cast<uint16_t>(s));
  return static_cast<bool>(out);
}

void PrintUsage(std::ostream& out) {
  out << "Usage: render_sounds [--rate HZ] OUTPUT_FOLDER\n"
         "Writes every synthesised game sound as OUTPUT_FOLDER/<Name>.wav\n"
         "(16-bit mono PCM, 44100 Hz unless --rate is given). The folder is\n"
         "created if needed.\n";
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path folder;
  int rate = 44100;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      PrintUsage(std::cout);
      return 0;
    }
    if (arg == "--rate") {
      try {
        // Throwing here gives a missing value the same message as one that stoi rejects.
        if (i + 1 == argc) throw std::invalid_argument("missing");
        rate = std::stoi(argv[++i]);
      } catch (const std::exception&) {
        std::cerr << "render_sounds: --rate needs a number of Hz\n";
        return 2;
      }
    } else if (!arg.empty() && arg[0] == '-') {
      std::cerr << "render_sounds: unknown option " << arg << "\n";
      PrintUsage(std::cerr);
      return 2;
    } else if (folder.empty()) {
      folder = arg;
    } else {
      std::cerr << "render_sounds: only one output folder, got a second: " << arg << "\n";
      return 2;
    }
  }
  if (folder.empty()) {
    PrintUsage(std::cerr);
    return 2;
  }
  std::error_code error;
  // With the error_code overload a folder that already exists is no error, and a failure is
  // reported below instead of thrown.
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::cerr << "render_sounds: cannot create " << folder << ": " << error.message() << "\n";
    return 1;
  }
  for (engine::GameSound sound : engine::kAllGameSounds) {
    engine::SampleBuffer buffer;
    try {
      buffer = engine::Synthesise(sound, rate);
    } catch (const std::invalid_argument& e) {
      std::cerr << "render_sounds: " << e.what() << "\n";
      return 2;
    }
    const std::filesystem::path path = folder / (std::string(engine::SoundName(sound)) + ".wav");
    if (!WriteWav(path, buffer)) {
      std::cerr << "render_sounds: cannot write " << path << "\n";
      return 1;
    }
    std::cout << path.string() << "  " << buffer.seconds() << " s\n";
  }
  return 0;
}
