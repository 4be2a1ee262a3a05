/*
 * Writes a 44-byte header and then the samples, low byte first, and checks the stream once at the
 * end because a failed write leaves it failed.
 */
#include "engine/audio/wav_file.h"

#include <fstream>

namespace boleia {

void SaveWav(const Recording& recording, const std::filesystem::path& file) {
  constexpr int kChannels = 2, kBytes = 2, kPcm = 1;
  std::ofstream out(file, std::ios::binary);
  const auto put = [&](size_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> 8 * i));
  };
  const size_t dataSize = recording.samples.size() * kBytes;
  out << "RIFF";
  put(36 + dataSize, 4);
  out << "WAVEfmt ";
  put(16, 4);
  put(kPcm, 2);
  put(kChannels, 2);
  put(Recording::kSampleRate, 4);
  put(Recording::kSampleRate * kChannels * kBytes, 4);
  put(kChannels * kBytes, 2);
  put(8 * kBytes, 2);
  out << "data";
  put(dataSize, 4);
  // Full scale is 32767 both ways: 0.5 becomes 16384, and -1 becomes -32767, whose low two bytes
  // go out as 01 80.
  for (const float sample : recording.samples)
    put(std::lround(Clamp(sample, -1, 1) * 32767), kBytes);
  if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace boleia
