// The monthly division of the Psalms: the book read through once a Hebrew month, in thirty
// portions by the day of the month, as the prayer books print it after the morning prayer. A month
// of 29 days reads the 30th's portion on the 29th with its own; Psalm 119, the longest, is split
// after its 96th verse (the end of the twelfth of its 22 alphabetic stanzas) over the 25th and
// 26th.
// Sources: the division printed in the prayer books (Tehillim for the days of the month).
#include "learning/tehillim.h"

#include "learning/learning_text.h"

namespace tevorin {

namespace {

// A psalm, or a verse within one.
struct PsalmMark {
  int32_t psalm = 0;
  int32_t verse = 0;  // 0 for the whole psalm
};

struct Portion {
  PsalmMark first;
  PsalmMark last;
};

// By the day of the month, from the 1st.
constexpr Portion kPortions[30] = {
    {{1}, {9}},
    {{10}, {17}},
    {{18}, {22}},
    {{23}, {28}},
    {{29}, {34}},
    {{35}, {38}},
    {{39}, {43}},
    {{44}, {48}},
    {{49}, {54}},
    {{55}, {59}},
    {{60}, {65}},
    {{66}, {68}},
    {{69}, {71}},
    {{72}, {76}},
    {{77}, {78}},
    {{79}, {82}},
    {{83}, {87}},
    {{88}, {89}},
    {{90}, {96}},
    {{97}, {103}},
    {{104}, {105}},
    {{106}, {107}},
    {{108}, {112}},
    {{113}, {118}},
    {{119, 1}, {119, 96}},
    {{119, 97}, {119, 176}},
    {{120}, {134}},
    {{135}, {139}},
    {{140}, {144}},
    {{145}, {150}},
};

}  // namespace

void appendTehillim(std::string& out, const CalendarDay& day, bool hebrew) {
  const int32_t date = day.hebrewDay();
  const bool lastOfShortMonth = date == 29 && day.hebrewMonthLength(day.hebrewMonth()) == 29;
  const Portion& first = kPortions[date - 1];
  const Portion& last = lastOfShortMonth ? kPortions[29] : first;
  out += hebrew ? "תהלים " : "Psalms ";
  appendNumber(out, first.first.psalm, hebrew);
  if (first.first.verse != 0) {
    // Within Psalm 119: "119:97-176".
    out += ':';
    appendRange(out, first.first.verse, last.last.verse, hebrew);
    return;
  }
  if (last.last.psalm == first.first.psalm) return;
  out += '-';
  appendNumber(out, last.last.psalm, hebrew);
}

}  // namespace tevorin
