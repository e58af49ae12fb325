// zv_make_sounds: writes the two short sounds of the About window's roll box into a folder,
// "rollup.wav" (a rising sweep) and "unroll.wav" (a falling one). The build runs it, so the
// sounds are ours and nothing but this file is kept in the repository.
// Usage: zv_make_sounds FOLDER
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;  // samples per second, mono, 16 bits
constexpr double kPi = 3.14159265358979323846;

// A sine sweeping exponentially from `from` to `to` Hz with a soft start and a fading end,
// with a touch of its octave for a brighter sound.
std::vector<std::int16_t> Sweep(double from, double to, double seconds) {
  const int count = static_cast<int>(seconds * kRate);
  std::vector<std::int16_t> samples;
  samples.reserve(static_cast<std::size_t>(count));
  double phase = 0.0;
  for (int i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / count;
    const double frequency = from * std::pow(to / from, t);
    phase += 2.0 * kPi * frequency / kRate;
    const double attack = std::min(1.0, i / (0.006 * kRate));
    const double envelope = attack * std::pow(1.0 - t, 1.5);
    const double value = 0.8 * std::sin(phase) + 0.2 * std::sin(2.0 * phase);
    samples.push_back(static_cast<std::int16_t>(std::lround(value * envelope * 12000.0)));
  }
  return samples;
}

void Put16(std::ofstream& out, std::uint32_t v) {
  const char bytes[2] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
  out.write(bytes, 2);
}

void Put32(std::ofstream& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// A RIFF WAVE file of 16-bit mono PCM, written byte by byte in little-endian order.
bool WriteWave(const std::string& path, const std::vector<std::int16_t>& samples) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  Put32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  Put32(out, 16);         // size of the format chunk
  Put16(out, 1);          // PCM
  Put16(out, 1);          // mono
  Put32(out, kRate);      // samples per second
  Put32(out, kRate * 2);  // bytes per second
  Put16(out, 2);          // bytes per sample frame
  Put16(out, 16);         // bits per sample
  out.write("data", 4);
  Put32(out, dataBytes);
  for (const std::int16_t s : samples) Put16(out, static_cast<std::uint16_t>(s));
  return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zv_make_sounds FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  if (!WriteWave(folder + "/rollup.wav", Sweep(320.0, 1500.0, 0.18)) ||
      !WriteWave(folder + "/unroll.wav", Sweep(1500.0, 320.0, 0.18))) {
    std::fprintf(stderr, "zv_make_sounds: cannot write into %s\n", folder.c_str());
    return 1;
  }
  return 0;
}
