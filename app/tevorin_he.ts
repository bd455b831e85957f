<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>main</name>
    <message>
        <source>Tevorin is running already, but its window does not answer.</source>
        <translation>Tevorin כבר פועל, אבל החלון שלו אינו מגיב.</translation>
    </message>
</context>
<context>
    <name>tevorin::AboutPage</name>
    <message>
        <source>- Covers 900 years: Common (Gregorian) 1600-2500, Hebrew 5360-6260</source>
        <translation>- 900 שנה: לועזי 1600-2500, עברי 5360-6260</translation>
    </message>
    <message>
        <source>- Display monthly calendars with all holidays and sunrise/sunset for every day</source>
        <translation>- לוח חודשי עם כל החגים ועם הזריחה והשקיעה של כל יום</translation>
    </message>
    <message>
        <source>- Generate and publish calendars with parshiyot to the web using HTML files</source>
        <translation>- יצירת לוחות עם פרשות השבוע ופרסומם ברשת בקובצי HTML</translation>
    </message>
    <message>
        <source>- Display daily calendar with sunrise/sunset in taskbar notification area</source>
        <translation>- התאריך של היום, הזריחה והשקיעה באזור ההודעות של שורת המשימות</translation>
    </message>
    <message>
        <source>- Omer (number of days from the second day of Passover to Shavuot) count</source>
        <translation>- ספירת העומר (מספר הימים מהיום השני של פסח ועד שבועות)</translation>
    </message>
    <message>
        <source>- Universal use for Israel/Diaspora (over 8000 locations worldwide)</source>
        <translation>- לארץ ישראל ולחוץ לארץ (יותר מ-8000 מקומות בעולם)</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>לוח שנה</translation>
    </message>
    <message>
        <source>Tevorin web page</source>
        <translation>אתר Tevorin</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>גרסה %1</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>זריחה</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>תכונות</translation>
    </message>
    <message>
        <source>The desktop&apos;s</source>
        <translation>של שולחן העבודה</translation>
    </message>
    <message>
        <source>Takes effect at the next start.</source>
        <translation>ייכנס לתוקף בהפעלה הבאה.</translation>
    </message>
    <message>
        <source>Interface lan&amp;guage:</source>
        <translation>ש&amp;פת הממשק:</translation>
    </message>
</context>
<context>
    <name>tevorin::DatesPage</name>
    <message>
        <source>Yahrzeits, birthdays and anniversaries, kept by the Hebrew calendar</source>
        <translation>ימי זיכרון, ימי הולדת וימי שנה לפי הלוח העברי</translation>
    </message>
    <message>
        <source>My dates</source>
        <translation>התאריכים שלי</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>סוג</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>תאריך</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>הבא</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>ש&amp;ם:</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;סוג:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;תאריך:</translation>
    </message>
    <message>
        <source>After s&amp;unset</source>
        <translation>&amp;אחרי השקיעה</translation>
    </message>
    <message>
        <source>The day had already ended: the date is kept on the next Hebrew day</source>
        <translation>היום כבר הסתיים: התאריך נשמר ביום העברי הבא</translation>
    </message>
    <message>
        <source>YYYY-MM-DD, or a Hebrew date such as 3 Tevet 5787</source>
        <translation>תאריך לועזי YYYY-MM-DD, או עברי כמו ג׳ טבת תשפ״ז</translation>
    </message>
    <message>
        <source>Hebrew date:</source>
        <translation>תאריך עברי:</translation>
    </message>
    <message>
        <source>Hebrew date</source>
        <translation>תאריך עברי</translation>
    </message>
    <message>
        <source>Next:</source>
        <translation>הבאים:</translation>
    </message>
    <message>
        <source>Next days</source>
        <translation>הימים הבאים</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;הוספה</translation>
    </message>
    <message>
        <source>C&amp;hange</source>
        <translation>שינ&amp;וי</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>הס&amp;רה</translation>
    </message>
    <message>
        <source>&amp;Go to a date...</source>
        <translation>מ&amp;עבר לתאריך...</translation>
    </message>
    <message>
        <source>Shows a day of the month page (Ctrl+G there)</source>
        <translation>מציג יום בדף החודש (שם: Ctrl+G)</translation>
    </message>
    <message>
        <source>%1: the dates in it are left as they are, and this run changes none of them</source>
        <translation>‏⁨%1⁩: התאריכים שבו נשארים כפי שהם, והפעלה זו אינה משנה אף אחד מהם</translation>
    </message>
    <message>
        <source>These lines are kept in the file as they are.</source>
        <translation>שורות אלה נשמרות בקובץ כפי שהן.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>אין</translation>
    </message>
    <message>
        <source>The dates file %1 could not be read: it is left as it is, and no entry can be added, changed or removed in this run.</source>
        <translation>לא ניתן לקרוא את קובץ התאריכים ⁦%1⁩: הוא נשאר כפי שהוא, ובהפעלה זו אי אפשר להוסיף, לשנות או להסיר תאריכים.</translation>
    </message>
    <message>
        <source>Kept in %1, written at each change.</source>
        <translation>נשמר ב-⁦%1⁩, ונכתב בכל שינוי.</translation>
    </message>
    <message>
        <source>Lines that could not be read are kept in it as they are: %1.</source>
        <translation>שורות שלא ניתן היה לקרוא נשמרות בו כפי שהן: %1.</translation>
    </message>
    <message>
        <source>none in the years the calendar knows</source>
        <translation>אין בשנים שהלוח מכיר</translation>
    </message>
    <message>
        <source>Type the name the date is kept for</source>
        <translation>יש להקליד את השם שהתאריך שייך לו</translation>
    </message>
    <message>
        <source>Type the date: YYYY-MM-DD, or a Hebrew date</source>
        <translation>יש להקליד תאריך: YYYY-MM-DD, או תאריך עברי</translation>
    </message>
    <message>
        <source>%1 was changed by another program since Tevorin read it. It is read again; make the change once more.</source>
        <translation>‏⁦%1⁩ שונה בידי תוכנה אחרת מאז ש-Tevorin קרא אותו. הוא נקרא מחדש; יש לבצע את השינוי שוב.</translation>
    </message>
    <message>
        <source>The change was not saved. %1</source>
        <translation>השינוי לא נשמר. ⁨%1⁩</translation>
    </message>
</context>
<context>
    <name>tevorin::DayBox</name>
    <message>
        <source>+%1 more</source>
        <translation>ועוד %1</translation>
    </message>
</context>
<context>
    <name>tevorin::DayListDialog</name>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
</context>
<context>
    <name>tevorin::GeneratePage</name>
    <message>
        <source>Ready to generate</source>
        <translation>מוכן ליצירה</translation>
    </message>
    <message>
        <source>HTML files (*.html)</source>
        <translation>קובצי HTML (*.html)</translation>
    </message>
    <message>
        <source>HTM files (*.htm)</source>
        <translation>קובצי HTM (*.htm)</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>קובצי iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>מסמכי PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Common (Gregorian) date</source>
        <translation>תאריך לועזי</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>חודש</translation>
    </message>
    <message>
        <source>Month:</source>
        <translation>חודש:</translation>
    </message>
    <message>
        <source>Month number</source>
        <translation>מספר החודש</translation>
    </message>
    <message>
        <source>Month No:</source>
        <translation>מס׳ חודש:</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>שנה</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>שנה:</translation>
    </message>
    <message>
        <source>Number of months to generate</source>
        <translation>מספר החודשים ליצירה</translation>
    </message>
    <message>
        <source>No. of months to generate:</source>
        <translation>מספר החודשים ליצירה:</translation>
    </message>
    <message>
        <source>&amp;Generate HTML calendar </source>
        <translation>י&amp;צירת לוח HTML</translation>
    </message>
    <message>
        <source>&amp;View generated calendar</source>
        <translation>הצ&amp;גת הלוח שנוצר</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>הודעות</translation>
    </message>
    <message>
        <source>Messages:</source>
        <translation>הודעות:</translation>
    </message>
    <message>
        <source>Path for the generated HTML calendar</source>
        <translation>הנתיב ללוח ה-HTML שנוצר</translation>
    </message>
    <message>
        <source>Path for output generated HTML calendar:</source>
        <translation>הנתיב לשמירת לוח ה-HTML:</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>&amp;עיון</translation>
    </message>
    <message>
        <source>Year out of range</source>
        <translation>השנה מחוץ לטווח</translation>
    </message>
    <message>
        <source>Opening the calendar file...</source>
        <translation>פותח את קובץ הלוח...</translation>
    </message>
    <message>
        <source>Opening the PDF document...</source>
        <translation>פותח את מסמך ה-PDF...</translation>
    </message>
    <message>
        <source>Starting the browser...</source>
        <translation>מפעיל את הדפדפן...</translation>
    </message>
    <message>
        <source>The calendar file was opened in the desktop&apos;s calendar program</source>
        <translation>קובץ הלוח נפתח בתוכנת לוח השנה של שולחן העבודה</translation>
    </message>
    <message>
        <source>The calendar file could not be opened</source>
        <translation>לא ניתן לפתוח את קובץ הלוח</translation>
    </message>
    <message>
        <source>The PDF document was opened in the desktop&apos;s viewer</source>
        <translation>מסמך ה-PDF נפתח במציג של שולחן העבודה</translation>
    </message>
    <message>
        <source>The PDF document could not be opened</source>
        <translation>לא ניתן לפתוח את מסמך ה-PDF</translation>
    </message>
    <message>
        <source>The browser was started and the calendar page is displayed</source>
        <translation>הדפדפן הופעל ודף הלוח מוצג</translation>
    </message>
    <message>
        <source>The browser starting error</source>
        <translation>שגיאה בהפעלת הדפדפן</translation>
    </message>
    <message>
        <source>Calendar HTML file generate in</source>
        <translation>שמירת הלוח בקובץ</translation>
    </message>
</context>
<context>
    <name>tevorin::GoToDateDialog</name>
    <message>
        <source>Go to a date</source>
        <translation>מעבר לתאריך</translation>
    </message>
    <message>
        <source>Date to go to</source>
        <translation>התאריך למעבר</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;תאריך:</translation>
    </message>
    <message>
        <source>2026-12-13, or a Hebrew date: 3 Tevet 5787</source>
        <translation>למשל 2026-12-13, או תאריך עברי: ג׳ טבת תשפ״ז</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;מעבר</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>&apos;%1&apos; falls in %2, outside the years %3 to %4 that the month page shows</source>
        <translation>‏&apos;⁨%1⁩&apos; חל בשנת %2, מחוץ לשנים %3 עד %4 שדף החודש מציג</translation>
    </message>
</context>
<context>
    <name>tevorin::LearningGroup</name>
    <message>
        <source>Daf Yomi</source>
        <translation>דף יומי</translation>
    </message>
    <message>
        <source>The Babylonian Talmud, a page a day</source>
        <translation>התלמוד הבבלי, דף ליום</translation>
    </message>
    <message>
        <source>Yerushalmi</source>
        <translation>ירושלמי</translation>
    </message>
    <message>
        <source>The Jerusalem Talmud, Vilna edition, a page a day</source>
        <translation>התלמוד הירושלמי, דפוס וילנא, דף ליום</translation>
    </message>
    <message>
        <source>Mishna Yomit</source>
        <translation>משנה יומית</translation>
    </message>
    <message>
        <source>Two mishnayot a day</source>
        <translation>שתי משניות ליום</translation>
    </message>
    <message>
        <source>Nach Yomi</source>
        <translation>נ״ך יומי</translation>
    </message>
    <message>
        <source>The Prophets and Writings, a chapter a day</source>
        <translation>נביאים וכתובים, פרק ליום</translation>
    </message>
    <message>
        <source>Rambam</source>
        <translation>רמב״ם</translation>
    </message>
    <message>
        <source>The Mishneh Torah, a chapter a day</source>
        <translation>משנה תורה, פרק ליום</translation>
    </message>
    <message>
        <source>Rambam ×3</source>
        <translation>רמב״ם ×3</translation>
    </message>
    <message>
        <source>The Mishneh Torah, three chapters a day</source>
        <translation>משנה תורה, שלושה פרקים ליום</translation>
    </message>
    <message>
        <source>Tehillim</source>
        <translation>תהילים</translation>
    </message>
    <message>
        <source>The Psalms by the day of the Hebrew month</source>
        <translation>תהילים לפי ימי החודש העברי</translation>
    </message>
    <message>
        <source> Daily learning </source>
        <translation> לימוד יומי </translation>
    </message>
</context>
<context>
    <name>tevorin::LocationGroup</name>
    <message>
        <source>Note: The approximate elevation variation of sunrise/sunset is 3 min at 300 meters and 5 min at 1500 meters above sea level. The Sunrise/Sunset is displayed using Standard Time (time during the winter and without adjustment for extended daylight periods).</source>
        <translation>הערה: הגובה משנה את הזריחה והשקיעה בכ-3 דקות בגובה 300 מטר ובכ-5 דקות בגובה 1500 מטר מעל פני הים. הזריחה והשקיעה מוצגות לפי שעון חורף (הזמן התקני, בלי שעון קיץ).</translation>
    </message>
    <message>
        <source>Note: The approximate elevation variation of sunrise/sunset is 3 min at 300 meters and 5 min at 1500 meters above sea level. The Sunrise/Sunset is displayed using clock time (the place&apos;s own time zone, daylight saving time included).</source>
        <translation>הערה: הגובה משנה את הזריחה והשקיעה בכ-3 דקות בגובה 300 מטר ובכ-5 דקות בגובה 1500 מטר מעל פני הים. הזריחה והשקיעה מוצגות לפי שעון המקום (אזור הזמן שלו, כולל שעון קיץ).</translation>
    </message>
    <message>
        <source> Personal location </source>
        <translation> המיקום שלי </translation>
    </message>
    <message>
        <source>Location and country</source>
        <translation>מקום וארץ</translation>
    </message>
    <message>
        <source>Location &amp;&amp; Country: </source>
        <translation>מקום וארץ:</translation>
    </message>
</context>
<context>
    <name>tevorin::MonthPage</name>
    <message>
        <source>Select a day box for Sunrise/Sunset Time</source>
        <translation>בחירת יום מציגה את שעות הזריחה והשקיעה שלו</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>חודש</translation>
    </message>
    <message>
        <source>Month number</source>
        <translation>מספר החודש</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>שנה</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation>&amp;הצגה</translation>
    </message>
    <message>
        <source>Zmanim…</source>
        <translation>זמנים…</translation>
    </message>
    <message>
        <source>The zmanim of the selected day (Ctrl+T)</source>
        <translation>זמני היום הנבחר (Ctrl+T)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>הדפסה</translation>
    </message>
    <message>
        <source>Print the month (Ctrl+P) or save it as PDF (Ctrl+Shift+S)</source>
        <translation>הדפסת החודש (Ctrl+P) או שמירתו כ-PDF ‏(Ctrl+Shift+S)</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;הדפסה…</translation>
    </message>
    <message>
        <source>Print the &amp;year&apos;s Shabbat times…</source>
        <translation>הדפסת זמני ה&amp;שבתות של השנה…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>שמירה כ-P&amp;DF…</translation>
    </message>
    <message>
        <source>Print %1</source>
        <translation>הדפסת %1</translation>
    </message>
    <message>
        <source>Shabbat and festivals %1</source>
        <translation>שבתות ומועדים %1</translation>
    </message>
    <message>
        <source>Save the month as PDF</source>
        <translation>שמירת החודש כ-PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>מסמכי PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>קריאה…</translation>
    </message>
    <message>
        <source>The Torah reading of the selected day (Ctrl+R)</source>
        <translation>קריאת התורה של היום הנבחר (Ctrl+R)</translation>
    </message>
    <message>
        <source>Year out of range</source>
        <translation>השנה מחוץ לטווח</translation>
    </message>
</context>
<context>
    <name>tevorin::ReadingDialog</name>
    <message>
        <source>No Torah reading of its own on this day: the readings are those of the Saturdays and the festival days.</source>
        <translation>אין ליום זה קריאה בתורה משלו: הקריאות הן של השבתות ושל ימי המועד.</translation>
    </message>
    <message>
        <source>Torah reading</source>
        <translation>קריאת התורה</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>חלק</translation>
    </message>
    <message>
        <source>Passage</source>
        <translation>פסוקים</translation>
    </message>
</context>
<context>
    <name>tevorin::RulesGroup</name>
    <message>
        <source> Calendar rules </source>
        <translation> כללי הלוח </translation>
    </message>
    <message>
        <source>&amp;Diaspora</source>
        <translation>&amp;חו״ל</translation>
    </message>
    <message>
        <source>&amp;Israel</source>
        <translation>&amp;ארץ ישראל</translation>
    </message>
    <message>
        <source>Mo&amp;re days</source>
        <translation>ימים &amp;נוספים</translation>
    </message>
    <message>
        <source>Rosh Chodesh, the special Shabbatot, Israel&apos;s modern days and the minor observances too</source>
        <translation>גם ראשי חודשים, השבתות המיוחדות, ימי המדינה והמועדים הקטנים</translation>
    </message>
    <message>
        <source>Rules:</source>
        <translation>כללים:</translation>
    </message>
    <message>
        <source>&amp;Sephardi</source>
        <translation>&amp;ספרדי</translation>
    </message>
    <message>
        <source>As&amp;hkenazi</source>
        <translation>אש&amp;כנזי</translation>
    </message>
    <message>
        <source>He&amp;brew</source>
        <translation>&amp;עברית</translation>
    </message>
    <message>
        <source>Hebrew dates and names in Hebrew letters</source>
        <translation>תאריכים ושמות באותיות עבריות</translation>
    </message>
    <message>
        <source>Names:</source>
        <translation>שמות:</translation>
    </message>
</context>
<context>
    <name>tevorin::TForm1</name>
    <message>
        <source>&amp;Common &amp;&amp; Hebrew</source>
        <translation>&amp;לועזי ועברי</translation>
    </message>
    <message>
        <source>G&amp;enerate calendar</source>
        <translation>&amp;יצירת לוח</translation>
    </message>
    <message>
        <source>&amp;Location &amp;&amp; About</source>
        <translation>&amp;מיקום ואודות</translation>
    </message>
    <message>
        <source>&amp;My dates</source>
        <translation>התאריכים &amp;שלי</translation>
    </message>
    <message>
        <source>%1: the sun times are in standard time</source>
        <translation>‏⁨%1⁩: שעות השמש לפי שעון חורף</translation>
    </message>
    <message>
        <source>The choices of this run were not saved. %1</source>
        <translation>הבחירות של הפעלה זו לא נשמרו. ⁨%1⁩</translation>
    </message>
    <message>
        <source>Cannot open &apos;%1&apos; in the browser</source>
        <translation>לא ניתן לפתוח את &apos;⁦%1⁩&apos; בדפדפן</translation>
    </message>
</context>
<context>
    <name>tevorin::TimesGroup</name>
    <message>
        <source>Nightfall (8.5°)</source>
        <translation>צאת הכוכבים (8.5°)</translation>
    </message>
    <message>
        <source>42 minutes</source>
        <translation>42 דקות</translation>
    </message>
    <message>
        <source>50 minutes</source>
        <translation>50 דקות</translation>
    </message>
    <message>
        <source>72 minutes</source>
        <translation>72 דקות</translation>
    </message>
    <message>
        <source> Sun times </source>
        <translation> שעות השמש </translation>
    </message>
    <message>
        <source>S&amp;tandard time</source>
        <translation>שעון ח&amp;ורף</translation>
    </message>
    <message>
        <source>Cloc&amp;k time (daylight saving)</source>
        <translation>שעון המקום (כולל &amp;קיץ)</translation>
    </message>
    <message>
        <source>The place&apos;s own clock, daylight saving included, with candle lighting, Havdalah, the fasts and the zmanim</source>
        <translation>השעון של המקום, כולל שעון קיץ, עם הדלקת נרות, הבדלה, הצומות וזמני היום</translation>
    </message>
    <message>
        <source>Candle lighting</source>
        <translation>הדלקת נרות</translation>
    </message>
    <message>
        <source> min before sunset</source>
        <translation> דק׳ לפני השקיעה</translation>
    </message>
    <message>
        <source>C&amp;andle lighting:</source>
        <translation>ה&amp;דלקת נרות:</translation>
    </message>
    <message>
        <source>Ha&amp;vdalah:</source>
        <translation>ה&amp;בדלה:</translation>
    </message>
    <message>
        <source>Havdalah</source>
        <translation>הבדלה</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>תזכורת</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ללא</translation>
    </message>
    <message>
        <source> min before</source>
        <translation> דק׳ לפני</translation>
    </message>
    <message>
        <source>The notification area&apos;s reminder before candle lighting and before a fast begins</source>
        <translation>תזכורת באזור ההודעות לפני הדלקת הנרות ולפני תחילת צום</translation>
    </message>
    <message>
        <source>Remi&amp;nder:</source>
        <translation>&amp;תזכורת:</translation>
    </message>
    <message>
        <source>Custom (%1 min)</source>
        <translation>מנהג המקום (%1 דק׳)</translation>
    </message>
</context>
<context>
    <name>tevorin::TrayDisplay</name>
    <message>
        <source>Tevorin stays in the taskbar</source>
        <translation>Tevorin נשאר בשורת המשימות</translation>
    </message>
    <message>
        <source>This desktop has no notification area, so the window does not hide to one when it is minimised. Reminders still come as notifications.</source>
        <translation>בשולחן עבודה זה אין אזור הודעות, ולכן החלון אינו נעלם אליו כשהוא ממוזער. התזכורות עדיין מגיעות כהודעות.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Show Tevorin</source>
        <translation>הצגת Tevorin</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>יציאה</translation>
    </message>
</context>
<context>
    <name>tevorin::UpDown</name>
    <message>
        <source>%1 up</source>
        <translation>%1 למעלה</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 למטה</translation>
    </message>
</context>
<context>
    <name>tevorin::ZmanimDialog</name>
    <message>
        <source>The zmanim are given in clock time: choose it under Sun times on the Location &amp; About page.</source>
        <translation>זמני היום ניתנים לפי שעון המקום: יש לבחור בו תחת ״שעות השמש״ בדף ״מיקום ואודות״.</translation>
    </message>
    <message>
        <source>The zmanim need the place&apos;s time zone, which is not known here: the sun times are in standard time.</source>
        <translation>זמני היום צריכים את אזור הזמן של המקום, והוא אינו ידוע כאן: שעות השמש לפי שעון חורף.</translation>
    </message>
    <message>
        <source>Zmanim</source>
        <translation>זמני היום</translation>
    </message>
    <message>
        <source>Time of the day</source>
        <translation>זמן</translation>
    </message>
    <message>
        <source>Clock time</source>
        <translation>שעה</translation>
    </message>
</context>
</TS>
