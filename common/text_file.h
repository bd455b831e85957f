#pragma once

// Reading a whole text file as lines, refusing what is no regular file.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tevorin {

// Splits at CR LF, lone LF or lone CR; an empty line is an entry, a final line end adds none.
std::vector<std::string> splitLines(std::string_view text);

// The whole file, or none when it cannot be opened or read or is no regular file (a folder, a
// FIFO, a device); never waits for a writer.
std::optional<std::string> readWholeFile(const std::filesystem::path& file);

// The whole file, or none when there is no file (a link to none included). One that exists but
// cannot be read (no right to, a folder, a FIFO) throws FileOpenError: taken as empty, it would be
// written over at the next write.
std::optional<std::string> readFileIfAny(const std::filesystem::path& file);

// Reads a whole text file as lines; throws FileOpenError.
std::vector<std::string> readLines(const std::filesystem::path& file);

}  // namespace tevorin
