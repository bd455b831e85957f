// The Hebrew translation kept in the source: every message has a translation, and each keeps the
// arguments of its English text.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <set>
#include <string>
#include <vector>

namespace tevorin::testing {
namespace {

// One message of the translation file, with the context name read last before it.
struct Message {
  QString context, source, translation;
  bool unfinished = false;
};

// Each name element sets the context for the messages after it, and each source and translation
// fills the message pushed last. A file that does not open gives an empty list, which the test
// below fails on.
std::vector<Message> messagesOf(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  std::vector<Message> messages;
  QString context;
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    // Only start elements are acted on; readElementText reads on to the element's end.
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"name") {
      context = xml.readElementText();
    } else if (xml.name() == u"message") {
      messages.push_back({context, {}, {}});
    } else if (xml.name() == u"source") {
      messages.back().source = xml.readElementText();
    } else if (xml.name() == u"translation") {
      messages.back().unfinished =
          xml.attributes().value(QLatin1StringView("type")) == u"unfinished";
      messages.back().translation = xml.readElementText();
    }
  }
  // A parse error fails the test, but the messages read before it are still returned.
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return messages;
}

// A multiset, so a repeated placeholder counts each time: "%1 of %2, %1" gives {%1, %1, %2}.
std::multiset<QString> argumentsOf(const QString& text) {
  std::multiset<QString> arguments;
  static const QRegularExpression argument(QStringLiteral("%[1-9]"));
  for (const auto& match : argument.globalMatch(text)) arguments.insert(match.captured());
  return arguments;
}

TEST(HebrewTranslation, EveryMessageIsFinishedAndKeepsItsArguments) {
  const std::vector<Message> messages =
      messagesOf(QStringLiteral(TEVORIN_SOURCE_DIR "/app/tevorin_he.ts"));
  ASSERT_FALSE(messages.empty());
  for (const Message& message : messages) {
    SCOPED_TRACE((message.context + ": " + message.source).toStdString());
    EXPECT_FALSE(message.unfinished);
    EXPECT_FALSE(message.translation.trimmed().isEmpty());
    // Multisets ignore order, so the Hebrew may place the arguments differently from the English.
    EXPECT_EQ(argumentsOf(message.translation), argumentsOf(message.source));
    // An accelerator in the English text has one in the Hebrew too, so the keyboard reaches it.
    EXPECT_EQ(message.source.count(QRegularExpression(QStringLiteral("&[^& ]"))) > 0,
              message.translation.count(QRegularExpression(QStringLiteral("&[^& ]"))) > 0);
  }
}

}  // namespace
}  // namespace tevorin::testing
