#pragma once
// What the fuzz targets share: a check that halts when a reader breaks a promise, the sample
// machine as the program loads it, and a scratch file for the readers that take a path.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

#include "formats/machine_file.h"
#include "model/model.h"
#include "model/outcome.h"

namespace zv::fuzz {

// Halts with a message when a promise of a reader is broken; unlike assert() also where
// NDEBUG is defined.
inline void Check(bool kept, const char* promise) {
  if (kept) return;
  std::fprintf(stderr, "Broken promise: %s\n", promise);
  std::abort();
}

// The fuzz input as text.
inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The lines of a text as the readers count them: a CR LF, a LF or a CR ends each.
inline long LineCount(std::string_view text) {
  long ends = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
      ++ends;
    }
  }
  return ends + 1;
}

// What a refusal promises: a kind the catalogue words in both languages, without a control
// character of the input in the words, and a line within the text the reader was given (0 for
// the text as a whole; the line after the last where the text ends too early).
inline void CheckRefusal(const Outcome& o, std::string_view text) {
  Check(FaultTextKey(o.kind).has_value(), "a refused input's outcome has a kind");
  Check(o.line >= 0 && o.line <= LineCount(text), "the line of a refusal lies within the input");
  static const Texts kEnglish(Lang::English);
  static const Texts kJapanese(Lang::Japanese);
  for (const Texts* texts : {&kEnglish, &kJapanese}) {
    const std::string words = OutcomeText(*texts, o);
    Check(!words.empty(), "a refusal is worded");
    for (const char c : words) {
      const auto byte = static_cast<unsigned char>(c);
      Check(byte >= 0x20 && byte != 0x7F, "a refusal shows no control characters");
    }
  }
}

// The sample machine ZO4 with the built-in settings, as the program starts on it.
inline const Model& SampleMachine() {
  static const Model machine = [] {
    Model m;
    ApplyDefaultSettings(m);
    const auto report = LoadMachineFile(m, std::filesystem::path(ZV_SAMPLE_DIR) / "ZO4.RAT",
                                        LegacyEncoding::Windows1252);
    Check(report.ok(), "the sample machine ZO4.RAT loads");
    return m;
  }();
  return machine;
}

// A file of this process in the temporary folder, for readers that take a path: each
// Write() replaces its content. Removed when the process ends normally. Its random name keeps
// replays that run side by side (ctest -j) apart.
class ScratchFile {
public:
  explicit ScratchFile(const std::string& extension)
      : path_(std::filesystem::temp_directory_path() /
              ("zv-fuzz-" + std::to_string(std::random_device{}()) + "." + extension)) {}
  ~ScratchFile() {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  const std::filesystem::path& Write(std::string_view bytes) const {
    std::ofstream(path_, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path_;
  }
  const std::filesystem::path& Path() const { return path_; }

private:
  std::filesystem::path path_;
};

}  // namespace zv::fuzz
