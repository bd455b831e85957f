#!/usr/bin/env python3
"""Writes the hand-made seeds of fuzz/corpus/<target>/ in the byte layout of libFuzzer's
FuzzedDataProvider, which the targets read: texts from the front (a backslash and another byte
end one), numbers and flags from the back. Run it again after a target reads its input anew."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


class Seed:
    def __init__(self):
        self.front = b""
        self.back = b""  # in the order the target takes it

    def text(self, value, encoding="latin-1"):
        self.front += value.encode(encoding).replace(b"\\", b"\\\\") + b"\\\n"
        return self

    def int32(self, value):
        self.back += struct.pack(">I", value + 2**31)
        return self

    def byte(self, value):
        self.back += bytes([value])
        return self

    def steps(self, value):  # a number within -1000..1000
        return self.uint16(value + 1000)

    def uint16(self, value):  # a number of a range of two bytes, from its start
        self.back += struct.pack(">H", value)
        return self

    def degrees(self, value, limit):  # ConsumeFloatingPointInRange(-limit, limit), not NaN
        self.byte(1)
        share = min(round((value + limit) / (2 * limit) * (2**64 - 1)), 2**64 - 1)
        self.back += struct.pack(">Q", share)
        return self

    def within(self, value, low, high):  # ConsumeIntegralInRange(low, high)
        width = ((high - low).bit_length() + 7) // 8
        self.back += (value - low).to_bytes(width, "big")
        return self

    def data(self):
        return self.front + self.back[::-1]


def write(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as out:
        out.write(data)


SETTINGS = ("[Location]\r\nListCountry=4935\r\n\r\n[Generate]\r\nMonth=1\r\nMonthNo=1\r\n"
            "Year=2007\r\nNoMonthsGen=1\r\n\r\n[CHMonth]\r\nMonth=1\r\nYear=2007\r\n")

NUMBERS = {"latitude": "31.78", "blanks-around": " -74.01 ", "plus-sign": "+2",
           "exponent": "1.5e-3", "whole": "4935", "largest-whole": "2147483647",
           "smallest-whole": "-2147483648", "comma": "31,78", "empty": ""}
for name, text in NUMBERS.items():
    write("numbers", name, text.encode())

MESSAGES = {
    "integer": "'x' is not a valid integer value",
    "write-with-reason": "Cannot write file '/home/a/tvrn.ini': Permission denied",
    "nested": "The choices of this run were not saved. Cannot create folder '/x': Read-only file "
              "system",
    "settings-faults": "/a/tvrn.ini: [CHMonth] Year=abc is not a year from 1600 to 2500; 2007 is "
                       "used instead\n/a/tvrn.ini: [Times] HavdalahMinutes=9 is none of 0 "
                       "(nightfall), 42, 50 and 72; 0 is used instead",
    "progress": "12 of 24 months was generated",
    "unknown": "Something new went wrong",
}
for name, text in MESSAGES.items():
    write("messages", name, text.encode())

write("settings", "defaults", Seed().text(SETTINGS).data())
write("settings", "mixed-case-with-extra-section",
      Seed().text("; mine\n[location]\nLISTCOUNTRY=2\n[Extra]\nKey=Value\n[chmonth]\nYEAR=2010")
      .text(" 11 ").byte(5).text("2011\r\n").byte(6).data())
write("settings", "empty-file-then-every-key",
      Seed().text("").text("4935").byte(0).text("1").byte(1).text("1").byte(2).text("2007")
      .byte(3).text("1").byte(4).text("1").byte(5).text("2007").byte(6).data())

# The clock's offset in seconds the places target reads last.
CLOCK = (-15 * 3600, 15 * 3600)
write("places", "jerusalem-september-2007",
      Seed().text("Jerusalem, Israel\r\n").text("31.78\r\n").text("35.22\r\n").text("2\r\n")
      .text("Asia/Jerusalem\r\n").int32(0).int32(2007).int32(9).int32(17)
      .within(3 * 3600, *CLOCK).data())
write("places", "three-places-lone-line-ends",
      Seed().text("Alpha, A\nBeta, B\rGamma\n").text("1.5\n-2.5\r3").text("10.25\n-20\n30\n")
      .text("2\n-5\n0").text("Etc/GMT-2\nAtlantic/Azores\nUTC").int32(1).int32(2500).int32(12)
      .int32(31).within(-5 * 3600, *CLOCK).data())
write("places", "polar-night",
      Seed().text("Longyearbyen, Norway\r\n").text("78.22\r\n").text("15.65\r\n").text("1\r\n")
      .text("Arctic/Longyearbyen\r\n").int32(0).int32(2007).int32(12).int32(21)
      .within(3600, *CLOCK).data())
write("places", "apia-plus-thirteen",
      Seed().text("\xef\xbb\xbfApia, Samoa\r\n").text("-13.8333\r\n").text("-171.7667\r\n")
      .text("13\r\n").text("Pacific/Apia\r\n").int32(0).int32(2024).int32(1).int32(1)
      .within(13 * 3600, *CLOCK).data())

write("calendar", "january-2007-walk-a-year",
      Seed().byte(0).byte(0).int32(1).int32(1).int32(2007).byte(2).steps(365).data())
write("calendar", "hebrew-adar-ii-then-back",
      Seed().byte(1).byte(1).int32(3).int32(1).int32(2008).byte(1).int32(13).int32(14)
      .int32(5768).byte(2).steps(-400).data())
write("calendar", "edges-of-the-safe-years",
      Seed().byte(0).byte(1).int32(12).int32(31).int32(9999).byte(2).steps(-1000).byte(0)
      .int32(1).int32(1).int32(1).byte(2).steps(1000).data())

DATES = {
    "gregorian": "2026-12-13",
    "hebrew": "3 Tevet 5787",
    "hebrew-letters": "כ״ה אדר א׳ תשפ״ד",
    "thousands": "א׳ תשרי ו׳א׳",
    "whole-thousands": "ו׳ טבת ו׳ אלפים",
    "hebrew-prefix-of": "ט״ו בשבט תשפ״ז",
    "copied-from-the-web": "\u200f9\u00a0Menachem Av\u00a05787\u200f",
    "vowel-points": "כ״ה כִּסְלֵו תשפ״ז",
    "after-sunset-leap-day": "2024-02-29 after sunset",
    "year-of-letters-refused": "1 Tevet abc",
    "joined-files": "Birthday; Noa; 1 Tevet 5787\r\n\ufeffYahrzeit; Miriam; 1998-03-14\r\n"
                    "  # comment after blanks\r\nYahrzeit; Chana; 30 Kislev 5761\r\n"
                    "Birthday; Tab\tand\x1b escape; 13 Adar II 5784\r\n",
    "dates-file": "\ufeff# Family\r\nYahrzeit; Miriam; 1998-03-14 after sunset\r\n"
                  "Birthday; David; 30 Heshvan 5780\nAnniversary; A; B; 30 Adar I 5784\n"
                  "Yahrzit; broken; 2001-01-01\r\nBirthday; Noa; 30 Tevet 5787\r",
}
for name, text in DATES.items():
    write("dates", name, text.encode())

write("html", "november-2007-fourteen-months",
      Seed().text("14").text("Jerusalem, Israel").text("31.78").text("35.22").text("2")
      .int32(11).int32(2007).byte(0).byte(0).data())
write("html", "place-with-markup-israel-ashkenazi",
      Seed().text("2").text("Tel Aviv & <Jaffa>, Israel").text("32.08").text("34.78").text("2")
      .int32(3).int32(2008).byte(1).byte(1).data())
write("html", "last-safe-year",
      Seed().text("12").text("Zyryanovsk").text("49.73").text("84.27").text("6")
      .int32(1).int32(9999).byte(0).byte(0).data())


def my_date(seed, kind, name, year, month, day, gregorian, after_sunset=False):
    """One of the user's dates as fuzz_support.h's myDates reads it, after its count."""
    seed.within(kind, 0, 2).text(name, "utf-8").within(year, 1, 9999).within(month, 1, 12)
    seed.within(day, 1, 28).byte(1 if gregorian else 0)
    return seed.byte(1 if after_sunset else 0) if gregorian else seed


# Names: 0 Sephardi, 1 Ashkenazi, 2 Hebrew; then more days, then the user's dates: their count and
# each, a byte before all but the first saying whether it repeats the one before.
seed = (Seed().text("2").text("Jerusalem, Israel").text("31.78").text("35.22").text("2")
        .int32(3).int32(2026).byte(0).byte(2).byte(1).within(3, 0, 4))
my_date(seed, 0, "Miriam <Cohen> & co", 1998, 3, 14, True, True).byte(1).byte(0)
my_date(seed, 1, "דוד", 2001, 3, 9, False)
write("html", "hebrew-more-days-and-my-dates", seed.data())

# Flags: Israel, Ashkenazi, holidays, portions, Omer, sun times, Hebrew dates; then the stamp.
write("ics", "new-york-year-with-sun",
      Seed().text("12").text("New York, United States").text("40.6943").text("-73.9249").text("-5")
      .int32(1).int32(2025).byte(0).byte(0).byte(1).byte(1).byte(1).byte(1).byte(0)
      .int32(1700000000 - 2**31).data())
write("ics", "long-place-with-commas-israel-ashkenazi-hebrew-dates",
      Seed().text("3").text("Tel Aviv-Yafo, Tel Aviv District; Israel \\ " + "\u00fc" * 40)
      .text("32.08").text("34.78").text("2")
      .int32(3).int32(2008).byte(1).byte(1).byte(1).byte(1).byte(1).byte(1).byte(1)
      .int32(0).data())
write("ics", "apia-thirteen-hours-ahead-at-172-west",
      Seed().text("1").text("Apia, Samoa").text("-13.8333").text("-171.75").text("13")
      .int32(1).int32(2024).byte(0).byte(0).byte(0).byte(0).byte(0).byte(1).byte(0)
      .int32(0).data())
seed = (Seed().text("13").text("Jerusalem, Israel").text("31.78").text("35.22").text("2")
        .int32(3).int32(2026).byte(0).byte(2).byte(1).byte(1).byte(1).byte(1).byte(0).byte(1)
        .int32(0).within(3, 0, 4))
my_date(seed, 0, "Miriam, \"Mimi\"; Cohen", 1998, 3, 14, True, True).byte(0)
my_date(seed, 0, "Miriam, \"Mimi\"; Cohen", 1998, 3, 15, False).byte(0)
my_date(seed, 2, "Wedding", 2001, 6, 10, True)
write("ics", "hebrew-more-days-and-my-dates-the-same-twice", seed.data())
write("ics", "polar-night",
      Seed().text("2").text("Longyearbyen, Svalbard").text("78.22").text("15.65").text("1")
      .int32(11).int32(2007).byte(0).byte(0).byte(1).byte(1).byte(1).byte(1).byte(0)
      .int32(0).data())

# cli: the first byte chooses what is checked: 0 dates, 1 days, 2 a command line, 3 the place search.
# A command line's tokens are indexes into the target's kTokens; the last index takes a text.
CLI_TOKENS = ["--israel", "--ashkenazi", "--place", "--lat", "--lon", "--utc", "--month", "--year",
              "--months", "--out", "--sun", "--hebrew-dates", "--no-holidays", "--no-portions",
              "--no-omer", "--help", "-", "/dev/stdout", "--", "", "2024-01-01", "2024-02-29", "1",
              "12", "2024", "0", "9999", "539", "4935", "31.78", "-171.75", "13", "calendar.ics",
              "calendar.html", "zurich", "new york", "--hebrew", "--more-days"]
CLI_COMMANDS = ["days", "today", "places", "ics", "html", "zmanim", "candles"]


def cli_date(seed, year, month, day):
    return seed.uint16(year - 1).byte(month - 1).byte(day - 1)


def cli_command(command, tokens):
    seed = Seed().byte(2).byte(CLI_COMMANDS.index(command)).byte(len(tokens))
    for token in tokens:
        if token in CLI_TOKENS:
            seed.byte(CLI_TOKENS.index(token))
        else:
            seed.byte(len(CLI_TOKENS)).text(token, "utf-8")
    return seed.data()

write("cli", "dates-leap-day", cli_date(Seed().byte(0).text("2024-02-29"), 2024, 2, 29).data())
write("cli", "dates-short-parts-and-last-day", cli_date(Seed().byte(0).text("7-1-5"), 9999, 12, 31)
      .data())
write("cli", "days-apia-january-2024",
      cli_date(Seed().byte(1), 2024, 1, 1).uint16(30).byte(0).byte(0).byte(0).byte(0).byte(1)
      .uint16(539 + 1).data())
write("cli", "days-new-york-year-israel-ashkenazi",
      cli_date(Seed().byte(1), 2007, 6, 1).uint16(365).byte(1).byte(1).byte(0).byte(0).byte(2)
      .text("40.71").text("-74.01").text("-5").data())
write("cli", "days-past-the-last-year",
      cli_date(Seed().byte(1), 9999, 12, 1).uint16(40).byte(0).byte(0).byte(0).byte(0).byte(0)
      .data())
write("cli", "days-hebrew-more-days-israel-across-the-thousands",
      cli_date(Seed().byte(1), 2239, 9, 1).uint16(400).byte(1).byte(0).byte(1).byte(1).byte(0)
      .data())
write("cli", "command-days-place",
      cli_command("days", ["2024-01-01", "2024-02-29", "--place", "539", "--ashkenazi"]))
write("cli", "command-ics-stdout",
      cli_command("ics", ["--month", "1", "--year", "2024", "--months", "1", "--out", "-",
                          "--sun"]))
write("cli", "command-ics-dev-stdout-hebrew-dates",
      cli_command("ics", ["--month", "12", "--year", "2024", "--months", "1", "--out",
                          "/dev/stdout", "--hebrew-dates"]))
write("cli", "command-html-year-out-of-range",
      cli_command("html", ["--month", "12", "--year", "9999", "--months", "12", "--out",
                           "calendar.html"]))
write("cli", "command-html-to-a-file",
      cli_command("html", ["--month", "1", "--year", "2024", "--months", "1", "--out",
                           "calendar.html", "--israel"]))
write("cli", "command-html-stdout", cli_command("html", ["--month", "1", "--year", "2024",
                                                          "--months", "1", "--out", "-"]))
write("cli", "command-ics-hebrew-more-days",
      cli_command("ics", ["--month", "1", "--year", "2024", "--months", "1", "--out", "-",
                          "--hebrew", "--more-days", "--ashkenazi"]))
write("cli", "command-places-accents", cli_command("places", ["Z\u00fcrich"]))
write("cli", "command-places-two-words", cli_command("places", ["new york"]))
write("cli", "command-today-place", cli_command("today", ["--place", "4935"]))
write("cli", "command-today-lat-without-utc", cli_command("today", ["--lat", "31.78", "--lon",
                                                                     "-171.75"]))
write("cli", "search-accented-names",
      Seed().byte(3).byte(3 - 1).text("Z\u00fcrich, Switzerland", "utf-8")
      .text("\u0141\u00f3d\u017a", "utf-8").text("S\u00e3o Paulo, Brazil", "utf-8").data())
write("cli", "command-zmanim-default-place", cli_command("zmanim", ["2024-01-01", "--israel"]))
write("cli", "command-candles-lat-without-zone",
      cli_command("candles", ["2024-01-01", "2024-02-29", "--lat", "31.78", "--lon", "-171.75",
                              "--utc", "13"]))
write("cli", "command-candles-place-havdalah-minutes",
      cli_command("candles", ["2024-01-01", "2024-02-29", "--place", "539", "--havdalah-minutes",
                              "72"]))
write("cli", "command-ics-candles-alarm",
      cli_command("ics", ["--month", "9", "--year", "2024", "--months", "1", "--out", "-",
                          "--candles", "--alarm", "30"]))


# times: a place, a day, its rules and minutes, the zone's clock around it, then a reminder's
# moment, lead and kept key.
def times_seed(latitude, longitude, year, month, day, israel, form, more_days, candles,
               havdalah_choice, offset, change_by, change_at, now, lead, kept):
    seed = Seed()
    for value, limit in ((latitude, 90), (longitude, 180)):
        if value is None:
            seed.byte(0)
        else:
            seed.degrees(value, limit)
    seed.within(year, 1, 9998).within(month, 1, 12).within(day, 1, 28)
    seed.byte(israel).within(form, 0, 2).byte(more_days)
    seed.within(candles, 0, 90).within(havdalah_choice, 0, 3)
    seed.within(offset, -14 * 3600, 14 * 3600).within(change_by, -3 * 3600, 3 * 3600)
    seed.within(change_at, -86400, 86400)
    seed.within(now, -2 * 86400, 2 * 86400).within(lead, -10, 24 * 60).byte(0).text(kept)
    return seed.data()


write("times", "jerusalem-yom-kippur",
      times_seed(31.78, 35.22, 2026, 9, 21, 1, 0, 0, 40, 0, 3 * 3600, 0, 0, 3 * 3600, 30, ""))
write("times", "new-york-tzom-gedalia-moved",
      times_seed(40.69, -73.92, 2024, 10, 6, 0, 1, 1, 18, 2, -4 * 3600, 0, 0, -7 * 3600, 60,
                 "2024-10-04 candles"))
write("times", "helsinki-white-night",
      times_seed(60.17, 24.94, 2026, 6, 20, 0, 2, 1, 90, 3, 3 * 3600, 0, 0, 0, 1440, "junk"))
write("times", "sydney-clocks-forward",
      times_seed(-33.87, 151.21, 2026, 10, 4, 0, 0, 0, 18, 0, 10 * 3600, 3600, -8 * 3600,
                 6 * 3600, 30, ""))
write("times", "north-pole-and-no-longitude",
      times_seed(90, None, 2025, 4, 12, 0, 0, 1, 0, 1, 14 * 3600, -3 * 3600, 0, 0, 0, ""))
