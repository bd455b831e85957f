// Field texts and number-field values.
#include "ui/field_text.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include "common/number_text.h"

namespace tevorin {

std::string fieldText(const QLineEdit* field) {
  return field->text().toLocal8Bit().toStdString();
}

bool setTextQuietly(QLineEdit* field, std::string_view text) {
  const QString wanted = QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
  // Compared before blocking: an equal text is left alone and reports false.
  if (field->text() == wanted) return false;
  // Signals stay blocked only until the blocker leaves scope, after setText.
  const QSignalBlocker quiet(field);
  field->setText(wanted);
  return true;
}

FieldValue::FieldValue(std::string text) : text_(std::move(text)) {
  try {
    // A text that is no whole number leaves number_ empty instead of throwing.
    number_ = parseInteger(text_);
  } catch (const ConversionError&) {
  }
}

int32_t FieldValue::wholeNumber() const {
  if (!number_) return parseInteger(text_);  // throws, naming the text
  return *number_;
}

}  // namespace tevorin
