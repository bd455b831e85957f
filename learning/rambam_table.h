#pragma once

// The Mishneh Torah of Maimonides as the daily Rambam reads it: its opening sections and its 83
// sections of laws in the order of its fourteen books, each with its number of chapters in the
// standard printed editions (1,000 chapters in all). Two sections count an appendix as chapters of
// their own: the order of the prayers, printed after Circumcision, is read as 4 chapters, and the
// text of the Haggadah as a ninth chapter of Leavened and Unleavened Bread. Each opening section
// (the introduction, which traces the transmission of the oral law; the lists of the positive and
// the negative commandments; the overview of the work's sections) is read over 3 days, counted
// here as its chapters.

#include "learning/learning_text.h"

namespace tevorin {

inline constexpr NamedCount kRambamSections[] = {
    // The opening of the work.
    {"Transmission of the Oral Law", "הקדמה", 3},
    {"Positive Mitzvot", "מצוות עשה", 3},
    {"Negative Mitzvot", "מצוות לא תעשה", 3},
    {"Overview of Mishneh Torah Contents", "תוכן החיבור", 3},
    // Knowledge (Madda).
    {"Foundations of the Torah", "הלכות יסודי התורה", 10},
    {"Human Dispositions", "הלכות דעות", 7},
    {"Torah Study", "הלכות תלמוד תורה", 7},
    {"Foreign Worship and Customs of the Nations", "הלכות עבודה זרה וחוקות הגויים", 12},
    {"Repentance", "הלכות תשובה", 10},
    // Love (Ahavah).
    {"Reading the Shema", "הלכות קריאת שמע", 4},
    {"Prayer and the Priestly Blessing", "הלכות תפילה וברכת כהנים", 15},
    {"Tefillin, Mezuzah and the Torah Scroll", "הלכות תפילין ומזוזה וספר תורה", 10},
    {"Fringes", "הלכות ציצית", 3},
    {"Blessings", "הלכות ברכות", 11},
    {"Circumcision", "הלכות מילה", 3},
    {"The Order of Prayer", "סדר התפילה", 4},
    // Seasons (Zemanim).
    {"Sabbath", "הלכות שבת", 30},
    {"Eruvin", "הלכות עירובין", 8},
    {"Rest on the Tenth of Tishrei", "הלכות שביתת עשור", 3},
    {"Rest on a Holiday", "הלכות שביתת יום טוב", 8},
    {"Leavened and Unleavened Bread", "הלכות חמץ ומצה", 9},
    {"Shofar, Sukkah and Lulav", "הלכות שופר וסוכה ולולב", 8},
    {"Sheqel Dues", "הלכות שקלים", 4},
    {"Sanctification of the New Month", "הלכות קידוש החודש", 19},
    {"Fasts", "הלכות תעניות", 5},
    {"Scroll of Esther and Hanukkah", "הלכות מגילה וחנוכה", 4},
    // Women (Nashim).
    {"Marriage", "הלכות אישות", 25},
    {"Divorce", "הלכות גירושין", 13},
    {"Levirate Marriage and Release", "הלכות ייבום וחליצה", 8},
    {"Virgin Maiden", "הלכות נערה בתולה", 3},
    {"Woman Suspected of Infidelity", "הלכות סוטה", 4},
    // Holiness (Kedushah).
    {"Forbidden Intercourse", "הלכות איסורי ביאה", 22},
    {"Forbidden Foods", "הלכות מאכלות אסורות", 17},
    {"Ritual Slaughter", "הלכות שחיטה", 14},
    // Asseverations (Haflaah).
    {"Oaths", "הלכות שבועות", 12},
    {"Vows", "הלכות נדרים", 13},
    {"Nazariteship", "הלכות נזירות", 10},
    {"Appraisals and Devoted Property", "הלכות ערכין וחרמין", 8},
    // Seeds (Zeraim).
    {"Diverse Species", "הלכות כלאים", 10},
    {"Gifts to the Poor", "הלכות מתנות עניים", 10},
    {"Heave Offerings", "הלכות תרומות", 15},
    {"Tithes", "הלכות מעשרות", 14},
    {"Second Tithes and Fourth Year's Fruit", "הלכות מעשר שני ונטע רבעי", 11},
    {"First Fruits and other Gifts to Priests Outside the Sanctuary",
     "הלכות ביכורים ושאר מתנות כהונה שבגבולין", 12},
    {"Sabbatical Year and the Jubilee", "הלכות שמיטה ויובל", 13},
    // Temple Service (Avodah).
    {"The Chosen Temple", "הלכות בית הבחירה", 8},
    {"Vessels of the Sanctuary and Those who Serve Therein", "הלכות כלי המקדש והעובדין בו", 10},
    {"Admission into the Sanctuary", "הלכות ביאת המקדש", 9},
    {"Things Forbidden on the Altar", "הלכות איסורי מזבח", 7},
    {"Sacrificial Procedure", "הלכות מעשה הקרבנות", 19},
    {"Daily Offerings and Additional Offerings", "הלכות תמידין ומוספין", 10},
    {"Sacrifices Rendered Unfit", "הלכות פסולי המוקדשין", 19},
    {"Service on the Day of Atonement", "הלכות עבודת יום הכפורים", 5},
    {"Trespass", "הלכות מעילה", 8},
    // Offerings (Korbanot).
    {"Paschal Offering", "הלכות קרבן פסח", 10},
    {"Festival Offering", "הלכות חגיגה", 3},
    {"Firstlings", "הלכות בכורות", 8},
    {"Offerings for Unintentional Transgressions", "הלכות שגגות", 15},
    {"Offerings for Those with Incomplete Atonement", "הלכות מחוסרי כפרה", 5},
    {"Substitution", "הלכות תמורה", 4},
    // Purity (Taharah).
    {"Defilement by a Corpse", "הלכות טומאת מת", 25},
    {"Red Heifer", "הלכות פרה אדומה", 15},
    {"Defilement by Leprosy", "הלכות טומאת צרעת", 16},
    {"Those Who Defile Bed or Seat", "הלכות מטמאי משכב ומושב", 13},
    {"Other Sources of Defilement", "הלכות שאר אבות הטומאות", 20},
    {"Defilement of Foods", "הלכות טומאת אוכלים", 16},
    {"Vessels", "הלכות כלים", 28},
    {"Immersion Pools", "הלכות מקואות", 11},
    // Torts (Nezikin).
    {"Damages to Property", "הלכות נזקי ממון", 14},
    {"Theft", "הלכות גניבה", 9},
    {"Robbery and Lost Property", "הלכות גזילה ואבידה", 18},
    {"One Who Injures a Person or Property", "הלכות חובל ומזיק", 8},
    {"Murderer and the Preservation of Life", "הלכות רוצח ושמירת נפש", 13},
    // Acquisition (Kinyan).
    {"Sales", "הלכות מכירה", 30},
    {"Ownerless Property and Gifts", "הלכות זכייה ומתנה", 12},
    {"Neighbors", "הלכות שכנים", 14},
    {"Agents and Partners", "הלכות שלוחין ושותפין", 10},
    {"Slaves", "הלכות עבדים", 9},
    // Judgments (Mishpatim).
    {"Hiring", "הלכות שכירות", 13},
    {"Borrowing and Deposit", "הלכות שאלה ופיקדון", 8},
    {"Creditor and Debtor", "הלכות מלווה ולווה", 27},
    {"Plaintiff and Defendant", "הלכות טוען ונטען", 16},
    {"Inheritances", "הלכות נחלות", 11},
    // Judges (Shoftim).
    {"The Sanhedrin and the Penalties within their Jurisdiction",
     "הלכות סנהדרין והעונשין המסורין להם", 26},
    {"Testimony", "הלכות עדות", 22},
    {"Rebels", "הלכות ממרים", 7},
    {"Mourning", "הלכות אבל", 14},
    {"Kings and Wars", "הלכות מלכים ומלחמותיהם", 12},
};

}  // namespace tevorin
