#pragma once

// The Mishnah as Mishna Yomit reads it: the 63 tractates of the six orders in the order of the
// printed Mishnah (the Vilna edition, Romm, 1908-1909; Tamid, Middot and Kinnim after Meilah), and
// the number of mishnayot in each chapter as that edition numbers them, 4,192 in all. Avot has the
// six chapters printed, the sixth (the Acquisition of Torah) with them.

#include <cstdint>

#include "learning/learning_text.h"

namespace tevorin {

// Each tractate and its number of chapters.
inline constexpr NamedCount kMishnaTractates[] = {
    // The order Zeraim.
    {"Berakhot", "ברכות", 9},
    {"Peah", "פאה", 8},
    {"Demai", "דמאי", 7},
    {"Kilayim", "כלאים", 9},
    {"Sheviit", "שביעית", 10},
    {"Terumot", "תרומות", 11},
    {"Maasrot", "מעשרות", 5},
    {"Maaser Sheni", "מעשר שני", 5},
    {"Challah", "חלה", 4},
    {"Orlah", "ערלה", 3},
    {"Bikkurim", "ביכורים", 4},
    // The order Moed.
    {"Shabbat", "שבת", 24},
    {"Eruvin", "עירובין", 10},
    {"Pesachim", "פסחים", 10},
    {"Shekalim", "שקלים", 8},
    {"Yoma", "יומא", 8},
    {"Sukkah", "סוכה", 5},
    {"Beitzah", "ביצה", 5},
    {"Rosh Hashanah", "ראש השנה", 4},
    {"Taanit", "תענית", 4},
    {"Megillah", "מגילה", 4},
    {"Moed Katan", "מועד קטן", 3},
    {"Chagigah", "חגיגה", 3},
    // The order Nashim.
    {"Yevamot", "יבמות", 16},
    {"Ketubot", "כתובות", 13},
    {"Nedarim", "נדרים", 11},
    {"Nazir", "נזיר", 9},
    {"Sotah", "סוטה", 9},
    {"Gittin", "גיטין", 9},
    {"Kiddushin", "קידושין", 4},
    // The order Nezikin.
    {"Bava Kamma", "בבא קמא", 10},
    {"Bava Metzia", "בבא מציעא", 10},
    {"Bava Batra", "בבא בתרא", 10},
    {"Sanhedrin", "סנהדרין", 11},
    {"Makkot", "מכות", 3},
    {"Shevuot", "שבועות", 8},
    {"Eduyot", "עדויות", 8},
    {"Avodah Zarah", "עבודה זרה", 5},
    {"Avot", "אבות", 6},
    {"Horayot", "הוריות", 3},
    // The order Kodashim.
    {"Zevachim", "זבחים", 14},
    {"Menachot", "מנחות", 13},
    {"Chullin", "חולין", 12},
    {"Bekhorot", "בכורות", 9},
    {"Arakhin", "ערכין", 9},
    {"Temurah", "תמורה", 7},
    {"Keritot", "כריתות", 6},
    {"Meilah", "מעילה", 6},
    {"Tamid", "תמיד", 7},
    {"Middot", "מדות", 5},
    {"Kinnim", "קינים", 3},
    // The order Tohorot.
    {"Kelim", "כלים", 30},
    {"Oholot", "אהלות", 18},
    {"Negaim", "נגעים", 14},
    {"Parah", "פרה", 12},
    {"Tahorot", "טהרות", 10},
    {"Mikvaot", "מקואות", 10},
    {"Niddah", "נדה", 10},
    {"Makhshirin", "מכשירין", 6},
    {"Zavim", "זבים", 5},
    {"Tevul Yom", "טבול יום", 4},
    {"Yadayim", "ידים", 4},
    {"Oktzin", "עוקצים", 3},
};

// The mishnayot of each chapter, tractate after tractate.
inline constexpr uint8_t kMishnaChapters[] =
    {
        5,  8,  6,  7,  5,  8,  5,  8,  5,           // Berakhot
        6,  8,  8,  11, 8,  11, 8,  9,               // Peah
        4,  5,  6,  7,  11, 12, 8,                   // Demai
        9,  11, 7,  9,  8,  9,  8,  6,  10,          // Kilayim
        8,  10, 10, 10, 9,  6,  7,  11, 9,  9,       // Sheviit
        10, 6,  9,  13, 9,  6,  7,  12, 7,  12, 10,  // Terumot
        8,  8,  10, 6,  8,                           // Maasrot
        7,  10, 13, 12, 15,                          // Maaser Sheni
        9,  8,  10, 11,                              // Challah
        9,  17, 9,                                   // Orlah
        11, 11, 12, 5,                               // Bikkurim
        11, 7,  6,  2,  4,  10, 4,  7,  7,  6,  6,  6,  7,  4,  3,  8, 8,  3,
        6,  5,  3,  6,  5,  5,                                          // Shabbat
        10, 6,  9,  11, 9,  10, 11, 11, 4,  15,                         // Eruvin
        7,  8,  8,  9,  10, 6,  13, 8,  11, 9,                          // Pesachim
        7,  5,  4,  9,  6,  6,  7,  8,                                  // Shekalim
        8,  7,  11, 6,  7,  8,  5,  9,                                  // Yoma
        11, 9,  15, 10, 8,                                              // Sukkah
        10, 10, 8,  7,  7,                                              // Beitzah
        9,  9,  8,  9,                                                  // Rosh Hashanah
        7,  10, 9,  8,                                                  // Taanit
        11, 6,  6,  10,                                                 // Megillah
        10, 5,  9,                                                      // Moed Katan
        8,  7,  8,                                                      // Chagigah
        4,  10, 10, 13, 6,  6,  6,  6,  6,  9,  7,  6,  13, 9,  10, 7,  // Yevamot
        10, 10, 9,  12, 9,  7,  10, 8,  9,  6,  6,  4,  11,             // Ketubot
        4,  5,  11, 8,  6,  10, 9,  7,  10, 8,  12,                     // Nedarim
        7,  10, 7,  7,  7,  11, 4,  2,  5,                              // Nazir
        9,  6,  8,  5,  5,  4,  8,  7,  15,                             // Sotah
        6,  7,  8,  9,  9,  7,  9,  10, 10,                             // Gittin
        10, 10, 13, 14,                                                 // Kiddushin
        4,  6,  11, 9,  7,  6,  7,  7,  12, 10,                         // Bava Kamma
        8,  11, 12, 12, 11, 8,  11, 9,  13, 6,                          // Bava Metzia
        6,  14, 8,  9,  11, 8,  4,  8,  10, 8,                          // Bava Batra
        6,  5,  8,  5,  5,  6,  11, 7,  6,  6,  6,                      // Sanhedrin
        10, 8,  16,                                                     // Makkot
        7,  5,  11, 13, 5,  7,  8,  6,                                  // Shevuot
        14, 10, 12, 12, 7,  3,  9,  7,                                  // Eduyot
        9,  7,  10, 12, 12,                                             // Avodah Zarah
        18, 16, 18, 22, 23, 11,                                         // Avot
        5,  7,  8,                                                      // Horayot
        4,  5,  6,  6,  8,  7,  6,  12, 7,  8,  8,  6,  8,  10,         // Zevachim
        4,  5,  7,  5,  9,  7,  6,  7,  9,  9,  9,  5,  11,             // Menachot
        7,  10, 7,  7,  5,  7,  6,  6,  8,  4,  2,  5,                  // Chullin
        7,  9,  4,  10, 6,  12, 7,  10, 8,                              // Bekhorot
        4,  6,  5,  4,  6,  5,  5,  7,  8,                              // Arakhin
        6,  3,  5,  4,  6,  5,  6,                                      // Temurah
        7,  6,  10, 3,  8,  9,                                          // Keritot
        4,  9,  8,  6,  5,  6,                                          // Meilah
        4,  5,  9,  3,  6,  3,  4,                                      // Tamid
        9,  6,  8,  7,  4,                                              // Middot
        4,  5,  6,                                                      // Kinnim
        9,  8,  8,  4,  11, 4,  6,  11, 8,  8,  9,  8,  8,  8,  6,  8, 17, 9,
        10, 7,  3,  10, 5,  17, 9,  9,  12, 10, 8,  4,                          // Kelim
        8,  7,  7,  3,  7,  7,  6,  6,  16, 7,  9,  8,  6,  7,  10, 5, 5,  10,  // Oholot
        6,  5,  8,  11, 5,  8,  5,  10, 3,  10, 12, 7,  12, 13,                 // Negaim
        4,  5,  11, 4,  9,  5,  12, 11, 9,  6,  9,  11,                         // Parah
        9,  8,  8,  13, 9,  10, 9,  9,  9,  8,                                  // Tahorot
        8,  10, 4,  5,  6,  11, 7,  5,  7,  8,                                  // Mikvaot
        7,  7,  7,  7,  9,  14, 5,  4,  11, 8,                                  // Niddah
        6,  11, 8,  10, 11, 8,                                                  // Makhshirin
        6,  4,  3,  7,  12,                                                     // Zavim
        5,  8,  6,  7,                                                          // Tevul Yom
        5,  4,  5,  8,                                                          // Yadayim
        6,  10, 12,                                                             // Oktzin
};

}  // namespace tevorin
