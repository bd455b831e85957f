#pragma once

// A text field's content as the program's own text, and the value a number field holds.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class QLineEdit;

namespace tevorin {

// The program's texts are 8-bit in the system's code page; the fields hold them as Qt text.
std::string fieldText(const QLineEdit* field);

// Sets the field's text without announcing it; true when the text changed. A page then runs the
// field's change handler itself, inside the call, as code that sets a field is meant to.
bool setTextQuietly(QLineEdit* field, std::string_view text);

// What a number field holds, read once when it changed: the text as the user left it, and the
// whole number it is, if it is one.
class FieldValue {
 public:
  explicit FieldValue(std::string text);

  const std::string& text() const { return text_; }
  bool empty() const { return text_.empty(); }
  const std::optional<int32_t>& number() const { return number_; }
  // The number; throws ConversionError with the text for one that is none.
  int32_t wholeNumber() const;

 private:
  std::string text_;
  std::optional<int32_t> number_;
};

}  // namespace tevorin
