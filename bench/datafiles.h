#pragma once

#include <cstddef>
#include <filesystem>

namespace talvani {

// Writes a large name-day file: 1,000,000 CR LF lines of "MMDD" and Greek
// names, about 58 bytes a line, dated across the whole year in order.
// The same bytes every time.
void WriteYearFile(const std::filesystem::path& path);

// Writes a file whose first line is "1205" and Greek text, lineBytes bytes
// before its CR LF, followed by a few ordinary lines.
void WriteLongLineFile(const std::filesystem::path& path, size_t lineBytes);

// Peak resident memory of this process, in bytes (VmHWM).
size_t PeakRss();
// Starts the peak again from the memory resident now.
void ResetPeakRss();

}  // namespace talvani
