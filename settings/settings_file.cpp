// The profile (INI) file as its own lines: finding and setting a key, writing the file whole.
#include "settings/settings_file.h"

#include <algorithm>
#include <optional>
#include <string>

#include "common/plain_text.h"
#include "common/replacement_file.h"
#include "common/text_file.h"

namespace tevorin {

namespace {

// A header is a trimmed line that starts with '[' and holds a ']'; the name is the text between
// them, trimmed, and anything after the ']' is ignored, so " [ Location ] ; note" names
// "Location". A '[' line without ']' is neither a header nor a key line.
bool sectionName(std::string_view line, std::string_view& name) {
  const std::string_view text = trimBlanks(line);
  const size_t close = text.find(']');
  if (text.empty() || text.front() != '[' || close == std::string_view::npos) return false;
  name = trimBlanks(text.substr(1, close - 1));
  return true;
}

// Comment lines (';') and '[' lines never count as keys. Only the first '=' splits, so "a = b=c"
// gives key "a" and value "b=c", and "=x" gives an empty key.
bool keyAndValue(std::string_view line, std::string_view& key, std::string_view& value) {
  const std::string_view text = trimBlanks(line);
  const size_t equals = text.find('=');
  if (text.empty() || text.front() == ';' || text.front() == '[' ||
      equals == std::string_view::npos)
    return false;
  key = trimBlanks(text.substr(0, equals));
  value = trimBlanks(text.substr(equals + 1));
  return true;
}

// A line break inside a value would split it into lines the next read takes apart.
std::string oneLine(std::string_view value) {
  std::string line(value);
  std::ranges::replace(line, '\r', ' ');
  std::ranges::replace(line, '\n', ' ');
  return line;
}

}  // namespace

// A file that is not there gives no text and so an empty SettingsFile; read errors are left to
// readFileIfAny.
SettingsFile SettingsFile::read(const std::filesystem::path& file) {
  const std::optional<std::string> text = readFileIfAny(file);
  return text ? parse(*text) : SettingsFile();
}

SettingsFile SettingsFile::parse(std::string_view text) {
  constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
  // An editor may add its mark before one that is there: a mark kept would hide the first section
  // now and be dropped at the next read.
  while (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
  SettingsFile settings;
  settings.lines_ = splitLines(text);
  return settings;
}

// Returns the first matching header only, so a repeated section is never reached; lines_.size() is
// the "none" that callers compare against.
size_t SettingsFile::findSection(std::string_view section) const {
  for (size_t i = 0; i < lines_.size(); ++i) {
    std::string_view name;
    if (sectionName(lines_[i], name) && equalIgnoringCase(name, section)) return i;
  }
  return lines_.size();
}

// The search stops at the next header, so a key is looked for only in this section's own lines.
// last follows the last non-blank line, so a new key goes before the blank lines that part
// sections. With "[A]", "a=1", "", "[B]" and header 0, this returns 2 and the key lands before the
// blank line.
size_t SettingsFile::findKey(size_t header, std::string_view key, bool& found) const {
  size_t last = header;
  for (size_t i = header + 1; i < lines_.size(); ++i) {
    std::string_view name, value;
    if (sectionName(lines_[i], name)) break;
    if (keyAndValue(lines_[i], name, value) && equalIgnoringCase(name, key)) {
      found = true;
      return i;
    }
    // Comments and unparsed lines count as content here; only blank lines are passed over.
    if (!trimBlanks(lines_[i]).empty()) last = i;
  }
  found = false;
  return last + 1;
}

std::string SettingsFile::value(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
  const size_t header = findSection(section);
  if (header == lines_.size()) return std::string(fallback);
  bool found = false;
  const size_t line = findKey(header, key, found);
  std::string_view name, value;
  // The line is parsed again to get its value; found already means that the parse succeeds.
  if (!found || !keyAndValue(lines_[line], name, value)) return std::string(fallback);
  return std::string(value);
}

void SettingsFile::setValue(std::string_view section, std::string_view key,
                            std::string_view value) {
  const size_t header = findSection(section);
  if (header == lines_.size()) {
    // Puts one blank line between the last content and the new section, but none in an empty file
    // and no second one after a blank last line.
    if (!lines_.empty() && !trimBlanks(lines_.back()).empty()) lines_.emplace_back();
    lines_.push_back("[" + std::string(section) + "]");
    lines_.push_back(std::string(key) + "=" + oneLine(value));
    return;
  }
  bool found = false;
  const size_t line = findKey(header, key, found);
  if (found) {
    std::string_view written, old;
    // The key is rewritten as the file spells it, not as the caller does, and only the value is
    // replaced.
    keyAndValue(lines_[line], written, old);
    lines_[line] = std::string(written) + "=" + oneLine(value);
  } else {
    // line may equal lines_.size() when the section runs to the end of the file, and the key is
    // then appended.
    lines_.insert(lines_.begin() + static_cast<ptrdiff_t>(line),
                  std::string(key) + "=" + oneLine(value));
  }
}

std::vector<std::string> SettingsFile::repeats() const {
  struct Seen {
    std::string section;
    std::string key;  // empty for the section's header
    size_t line;
  };
  // Holds the first place of each (section, key) pair, with an empty key standing for the header;
  // later matches are the repeats.
  std::vector<Seen> seen;
  std::vector<std::string> found;
  // Keys before the first header belong to no section that is read.
  bool inSection = false;
  // Set when a section is first seen and cleared at a repeated header, so keys under a repeated
  // header are not reported: findKey never reads them.
  bool firstOfSection = true;
  std::string section;
  for (size_t i = 0; i < lines_.size(); ++i) {
    std::string_view name, value;
    std::string_view key;
    if (sectionName(lines_[i], name)) {
      inSection = true;
      section = name;
    } else if (!inSection || !keyAndValue(lines_[i], key, value)) {
      continue;
    }
    const auto earlier = std::ranges::find_if(seen, [&](const Seen& other) {
      return equalIgnoringCase(other.section, section) && equalIgnoringCase(other.key, key);
    });
    if (earlier == seen.end()) {
      seen.push_back({section, std::string(key), i});
      if (key.empty()) firstOfSection = true;
      continue;
    }
    if (key.empty()) {
      firstOfSection = false;
      // Line numbers are shown counted from 1, so index i appears as i + 1.
      found.push_back("[" + section + "] is given again on line " + std::to_string(i + 1) +
                      "; the one on line " + std::to_string(earlier->line + 1) +
                      " is used, the other is kept as it is");
    } else if (firstOfSection) {
      found.push_back("[" + section + "] " + std::string(key) + " is given again on line " +
                      std::to_string(i + 1) + "; the one on line " +
                      std::to_string(earlier->line + 1) + " is used, the other is kept as it is");
    }
  }
  return found;
}

std::string SettingsFile::text() const {
  std::string text;
  // Every line gets CR LF, the last one too; an empty file gives empty text.
  for (const std::string& line : lines_) text += line + "\r\n";
  return text;
}

void SettingsFile::write(const std::filesystem::path& file) const {
  // The text is built whole before anything is written, and commit comes only after the write.
  ReplacementFile out(file);
  out.write(text());
  out.commit();
}

}  // namespace tevorin
