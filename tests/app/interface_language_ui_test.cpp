// The window's language: chosen in the settings file or following the desktop, Hebrew from right
// to left with every caption translated, English exactly as without a translation; the choice on
// the Location & About page is kept at once.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/interface_translation.h"
#include "common/product.h"
#include "pages/about_page.h"
#include "pages/generate_page.h"
#include "pages/month_page.h"
#include "tests/support/find_control.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/window_fixture.h"
#include "ui/error_report.h"
#include "ui/link_label.h"

namespace tevorin::testing {
namespace {

// Sets the locale variables for a test, and puts back what they were.
class LocaleVariablesSet {
 public:
  explicit LocaleVariablesSet(const char* lang) {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name);
    }
    if (lang != nullptr) setenv("LANG", lang, 1);
  }
  ~LocaleVariablesSet() {
    for (std::size_t i = 0; i < std::size(kNames); ++i) {
      if (saved_[i])
        setenv(kNames[i], saved_[i]->c_str(), 1);
      else
        unsetenv(kNames[i]);
    }
  }

 private:
  static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  std::vector<std::optional<std::string>> saved_;
};

bool hasHebrew(const QString& text) {
  static const QRegularExpression hebrew(QStringLiteral("[\\x{05D0}-\\x{05EA}]"));
  return text.contains(hebrew);
}

bool hasLatinLetters(const QString& text) {
  static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
  return text.contains(latin);
}

// Every caption the user reads on the window's pages: labels, buttons, group titles.
std::vector<QString> captionsOf(const QWidget& window) {
  std::vector<QString> captions;
  for (const QLabel* label : window.findChildren<QLabel*>()) captions.push_back(label->text());
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
    captions.push_back(button->text());
  for (const QGroupBox* group : window.findChildren<QGroupBox*>())
    captions.push_back(group->title());
  return captions;
}

// The letter after a single "&": the key that reaches the control with Alt; none without one.
std::optional<QChar> mnemonicOf(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] != '&') return text[i + 1].toLower();
    ++i;
  }
  return std::nullopt;
}

// The Alt keys of each page: its own controls' and the tabs', which reach every page.
std::vector<std::vector<QString>> mnemonicsByPage(TForm1& form) {
  std::vector<std::vector<QString>> pages;
  for (int tab = 0; tab < form.TabControl1->count(); ++tab) {
    form.selectTab(tab);
    std::vector<QString> texts;
    for (int i = 0; i < form.TabControl1->count(); ++i)
      texts.push_back(form.TabControl1->tabText(i));
    for (const QLabel* label : form.findChildren<QLabel*>())
      if (label->buddy() && label->isVisibleTo(&form)) texts.push_back(label->text());
    for (const QAbstractButton* button : form.findChildren<QAbstractButton*>())
      if (button->isVisibleTo(&form)) texts.push_back(button->text());
    pages.push_back(texts);
  }
  return pages;
}

class InterfaceLanguageTest : public WindowTest {
 protected:
  SettingsLocation settings() const { return {dir_ / "tvrn.ini", dir_ / "tvrn.ini"}; }

  std::vector<std::string> tabs(const TForm1& form) const {
    std::vector<std::string> texts;
    for (int i = 0; i < form.TabControl1->count(); ++i)
      texts.push_back(form.TabControl1->tabText(i).toStdString());
    return texts;
  }
};

// The settings' choice wins over the desktop; without one, or with "system", the desktop decides.
TEST_F(InterfaceLanguageTest, TheChoiceOrElseTheDesktopGivesTheLanguage) {
  const struct {
    const char* file;
    const char* lang;
    Language expected;
  } cases[] = {
      {"", "he_IL.UTF-8", Language::Hebrew},
      {"", "en_US.UTF-8", Language::English},
      {"", nullptr, Language::English},
      {"[Interface]\nLanguage=system\n", "he_IL.UTF-8", Language::Hebrew},
      {"[Interface]\nLanguage=en\n", "he_IL.UTF-8", Language::English},
      {"[Interface]\nLanguage=he\n", "C", Language::Hebrew},
      // A value that cannot be used follows the desktop; the window reports it when it reads it.
      {"[Interface]\nLanguage=klingon\n", "he_IL.UTF-8", Language::Hebrew},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + (c.lang ? c.lang : "(unset)"));
    writeFile("tvrn.ini", c.file);
    const LocaleVariablesSet locale(c.lang);
    EXPECT_EQ(startLanguage(settings()), c.expected);
  }
}

TEST_F(InterfaceLanguageTest, AHebrewWindowSpeaksHebrewFromRightToLeft) {
  writeSmallPlaces();
  writeFile("tvrn.ini", "[Interface]\r\nLanguage=he\r\n");
  const InterfaceTranslation hebrew(startLanguage(settings()));
  const auto form = openWindow();
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
  EXPECT_TRUE(form->isRightToLeft());
  for (const std::string& tab : tabs(*form)) EXPECT_TRUE(hasHebrew(QString::fromStdString(tab)));
  // What may stay in Latin letters: the program's name, its address, and English's own name.
  const QStringList ownNames{kApplicationTitle, kProductWebPage, "English"};
  int hebrewCaptions = 0;
  for (const QString& caption : captionsOf(*form)) {
    if (hasHebrew(caption)) ++hebrewCaptions;
    if (hasLatinLetters(caption) && !ownNames.contains(caption)) {
      EXPECT_TRUE(hasHebrew(caption)) << caption.toStdString();
    }
  }
  EXPECT_GT(hebrewCaptions, 60);
  // The Hebrew choice is named in Hebrew whatever the window's language.
  const auto* list = control<QComboBox>(form->ScrollBox3, "LanguageComboBox");
  EXPECT_EQ(list->itemText(2).toStdString(), "עברית");
  EXPECT_EQ(list->currentIndex(), 2);
  // Mirrored: the week runs from Sunday at the right, the month's fields stand at the right, and
  // the Generate page's messages start at the right.
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  for (int page = 0; page < 4; ++page) form->selectTab(page);
  form->selectTab(0);
  const MonthPage* month = form->ScrollBox1;
  EXPECT_GT(control<QWidget>(month, "RichEdit1")->x(), control<QWidget>(month, "RichEdit7")->x());
  EXPECT_GT(control<QWidget>(month, "MLabel1")->x(), control<QWidget>(month, "MLabel7")->x());
  EXPECT_EQ(control<QWidget>(month, "MonthComboBox1")->geometry(),
            QRect(662 - 21 - 79, 13, 79, 21));
  const auto* messages = control<QPlainTextEdit>(form->ScrollBox2, "MessagesMemo1");
  EXPECT_EQ(messages->document()->defaultTextOption().alignment(),
            Qt::AlignRight | Qt::AlignAbsolute);
  EXPECT_TRUE(errors.empty());
}

// A Hebrew window names the year's days in Hebrew letters, while the spelling the user chose for
// English stays kept in the settings for an English window.
TEST_F(InterfaceLanguageTest, AHebrewWindowShowsHebrewNamesAndKeepsTheChosenSpelling) {
  writeSmallPlaces();
  writeFile("tvrn.ini", "[Interface]\r\nLanguage=he\r\n[Rules]\r\nAshkenaziNames=1\r\n");
  const InterfaceTranslation hebrew(startLanguage(settings()));
  auto form = openWindow();
  EXPECT_EQ(form->services.state.rules.names, NameForm::Hebrew);
  EXPECT_TRUE(hasHebrew(control<QLabel>(form->ScrollBox1, "HebYearLabel1")->text()));
  const auto* rules = control<QWidget>(form->ScrollBox3, "RulesGroupBox");
  EXPECT_TRUE(control<QRadioButton>(rules, "HebrewRadioButton")->isChecked());
  EXPECT_FALSE(control<QRadioButton>(rules, "AshkenaziRadioButton")->isEnabled());
  form.reset();
  const std::string written = readFile("tvrn.ini");
  EXPECT_NE(written.find("AshkenaziNames=1"), std::string::npos) << written;
  EXPECT_EQ(written.find("HebrewNames=1"), std::string::npos) << written;
  EXPECT_TRUE(errors.empty());
}

// An Alt key reaches one control of the page shown, in either language: two would take turns.
TEST_F(InterfaceLanguageTest, EachAltKeyOfAPageReachesOneControl) {
  writeSmallPlaces();
  for (const char* language : {"en", "he"}) {
    SCOPED_TRACE(language);
    writeFile("tvrn.ini", std::string("[Interface]\r\nLanguage=") + language + "\r\n");
    const InterfaceTranslation translation(startLanguage(settings()));
    const auto form = openWindow();
    for (const std::vector<QString>& texts : mnemonicsByPage(*form)) {
      std::map<QChar, QString> owners;
      for (const QString& text : texts) {
        const auto key = mnemonicOf(text);
        if (!key) continue;
        const auto [owner, added] = owners.emplace(*key, text);
        EXPECT_TRUE(added) << text.toStdString() << " and " << owner->second.toStdString();
      }
    }
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(InterfaceLanguageTest, AnEnglishWindowIsTheUntranslatedOne) {
  writeSmallPlaces();
  writeFile("tvrn.ini", "[Interface]\r\nLanguage=en\r\n");
  const LocaleVariablesSet locale("he_IL.UTF-8");
  const InterfaceTranslation english(startLanguage(settings()));
  const auto form = openWindow();
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
  EXPECT_EQ(tabs(*form), (std::vector<std::string>{"&Common && Hebrew", "G&enerate calendar",
                                                   "&Location && About", "&My dates"}));
  for (const QString& caption : captionsOf(*form))
    EXPECT_FALSE(hasHebrew(caption) && caption != "עברית") << caption.toStdString();
  EXPECT_TRUE(errors.empty());
}

// English chosen on a Hebrew desktop draws the very window of an English desktop, but for the
// language list's own choice.
TEST_F(InterfaceLanguageTest, AnEnglishChoiceDrawsTheEnglishWindowToThePixel) {
  writeSmallPlaces();
  const auto pictures = [&](const char* settingsText, const char* lang) {
    writeFile("tvrn.ini", settingsText);
    const LocaleVariablesSet locale(lang);
    const InterfaceTranslation language(startLanguage(settings()));
    const auto form = openWindow();
    form->show();
    std::vector<QImage> pages;
    for (int page = 0; page < 4; ++page) {
      form->selectTab(page);
      QWidget* list = form->findChild<QWidget*>("LanguageComboBox");
      list->hide();
      pages.push_back(form->grab().toImage());
      list->show();
    }
    return pages;
  };
  const std::vector<QImage> chosen = pictures("[Interface]\r\nLanguage=en\r\n", "he_IL.UTF-8");
  const std::vector<QImage> desktop = pictures("", "C");
  ASSERT_EQ(chosen.size(), desktop.size());
  for (std::size_t page = 0; page < chosen.size(); ++page)
    EXPECT_TRUE(chosen[page] == desktop[page]) << "page " << page;
  EXPECT_TRUE(errors.empty());
}

// Qt would show a right-to-left line too long for the message bar by its end: the bar keeps its
// start, the dates, and its tooltip the whole line.
TEST_F(InterfaceLanguageTest, AHebrewLineTooLongForTheBarKeepsItsStart) {
  writeFile("tvrn.ini", "[Interface]\r\nLanguage=he\r\n");
  const InterfaceTranslation hebrew(startLanguage(settings()));
  const auto form = openWindow();
  QString line = QStringLiteral(" יום שבת, 3 במרץ 2007 - י״ג אדר תשס״ז");
  while (line.size() < 400) line += QStringLiteral(" - זריחה/שקיעה: 6:06/17:36");
  form->ScrollBox1->showMessage(line);
  const auto* bar = control<QLabel>(form->ScrollBox1, "MessStaticText");
  EXPECT_TRUE(bar->text().startsWith(QStringLiteral(" יום שבת, 3 במרץ 2007")))
      << bar->text().toStdString();
  EXPECT_TRUE(bar->text().endsWith(QChar(0x2026)));
  EXPECT_LE(bar->fontMetrics().horizontalAdvance(bar->text()), bar->contentsRect().width());
  EXPECT_EQ(bar->toolTip(), line);
}

// The message box keeps the program's name as its title; its text and Qt's button speak Hebrew.
// What the window's message box showed while the trigger ran: its title, text and button.
struct ShownBox {
  std::string title, text, button;
};

ShownBox boxShownBy(const std::function<void()>& trigger) {
  setErrorReporter({});
  ShownBox shown;
  QObject looks;
  whenModal(
      [&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
          modal->close();
          return;
        }
        shown = {box->windowTitle().toStdString(), box->text().toStdString(),
                 box->button(QMessageBox::Ok)->text().toStdString()};
        box->button(QMessageBox::Ok)->click();
      },
      &looks);
  bool done = false;
  QTimer::singleShot(0, [&] {
    trigger();
    done = true;
  });
  EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
  return shown;
}

TEST_F(InterfaceLanguageTest, AHebrewWindowsMessageBoxIsTitledTevorinAndSpeaksHebrew) {
  writeSmallPlaces();
  writeFile("tvrn.ini", "[Interface]\r\nLanguage=he\r\n");
  const InterfaceTranslation hebrew(startLanguage(settings()));
  const auto form = openWindow();
  form->services.openDocument = [](const std::string&, std::function<void(bool)> done) {
    done(false);
  };
  const ShownBox link =
      boxShownBy([&] { emit control<LinkLabel>(form->ScrollBox3, "URLLabel1")->openRequested(); });
  // The engine's own message, in its Hebrew form.
  const ShownBox year =
      boxShownBy([&] { control<QLineEdit>(form->ScrollBox1, "YearEdit1")->setText("x"); });
  setErrorReporter([this](const std::string& message) { errors.push_back(message); });
  EXPECT_EQ(link.title, kApplicationTitle);
  // The address keeps its own direction inside the Hebrew sentence.
  EXPECT_EQ(link.text,
            std::string("לא ניתן לפתוח את '\u2066") + kProductWebPage + "\u2069' בדפדפן");
  EXPECT_TRUE(hasHebrew(QString::fromStdString(link.button))) << link.button;
  EXPECT_EQ(year.title, kApplicationTitle);
  EXPECT_EQ(year.text, "\u200f'\u2068x\u2069' אינו מספר שלם");
}

}  // namespace
}  // namespace tevorin::testing
