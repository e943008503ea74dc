#!/usr/bin/python3
"""talvani-calendar's file as an independent reader, python3-icalendar,
reads it: the calendar and its events, recurring days and the days that
stand in for them, contacts with their reminder, and the bytes as RFC 5545
writes them: CR LF, lines of at most 75 octets folded between whole UTF-8
characters, commas, semicolons and backslashes escaped.

Usage: icalendar_test.py PROGRAM DATA_DIR
"""
import datetime
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import dateutil.easter
import icalendar

PROGRAM, DATA = sys.argv[1], sys.argv[2]
del sys.argv[1:3]

# A line of the user's own name-day file with every character text must escape.
ESCAPED_LINE = "Δοκιμή; Άλφα\\Βήτα, Γάμμα (Γιορτή; δοκιμής)"


class Scratch:
    """The program installed with the shipped data, a home with a user's
    name-day file and a vCard, and the file it writes."""

    def __init__(self):
        self.dir = tempfile.mkdtemp(prefix="talvani-calendar-")
        prefix = os.path.join(self.dir, "usr")
        os.makedirs(os.path.join(prefix, "bin"))
        share = os.path.join(prefix, "share", "talvani")
        os.makedirs(share)
        self.program = os.path.join(prefix, "bin", "talvani-calendar")
        shutil.copy(PROGRAM, self.program)
        for name in ("menoli.dat", "movable.dat", "names.dat", "latin.dat", "feasts.dat", "commonest.dat"):
            shutil.copy(os.path.join(DATA, name), share)
        self.home = os.path.join(self.dir, "home")
        user = os.path.join(self.home, ".local", "share", "talvani")
        os.makedirs(user)
        with open(os.path.join(DATA, "menoli.dat"), encoding="utf-8") as shipped:
            text = shipped.read()
        with open(os.path.join(user, "menoli.dat"), "w", encoding="utf-8") as own:
            own.write(text + "0115" + ESCAPED_LINE + "\n")
        config = os.path.join(self.home, ".config", "talvani")
        os.makedirs(config)
        cards = os.path.join(self.dir, "cards.vcf")
        with open(cards, "w", encoding="utf-8") as vcf:
            vcf.write("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Κατερίνα Παπαδοπούλου\r\n"
                      "N:Παπαδοπούλου;Κατερίνα;;;\r\nEND:VCARD\r\n"
                      "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Τάσος Δημητρίου\r\n"
                      "N:Δημητρίου;Τάσος;;;\r\nEND:VCARD\r\n")
        with open(os.path.join(config, "contacts.conf"), "w", encoding="utf-8") as conf:
            conf.write(cards + "\n")

    def run(self, *arguments):
        env = {"HOME": self.home, "PATH": "/usr/bin:/bin", "LC_ALL": "C.UTF-8"}
        return subprocess.run([self.program, *arguments], env=env, capture_output=True, timeout=60, check=False)


class CalendarFileTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = Scratch()
        result = cls.scratch.run("--from-year", "2027", "--years", "2", "--contacts")
        assert result.returncode == 0, result.stderr.decode()
        assert result.stderr == b"", result.stderr.decode()
        cls.raw = result.stdout
        cls.calendar = icalendar.Calendar.from_ical(cls.raw)
        cls.events = [c for c in cls.calendar.walk("VEVENT")]

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.scratch.dir)

    def events_on(self, day):
        """The events shown on a day: the stand-in where there is one."""
        found = []
        for event in self.events:
            start = event.decoded("DTSTART")
            rule = event.get("RRULE")
            if "RECURRENCE-ID" in event:
                if start == day:
                    found.append(event)
            elif rule is None:
                if start == day:
                    found.append(event)
            elif (start.month, start.day) == (day.month, day.day) and start.year <= day.year:
                replaced = any(e.get("UID") == event.get("UID") and "RECURRENCE-ID" in e
                               and e.decoded("RECURRENCE-ID") == day for e in self.events)
                if not replaced:
                    found.append(event)
        return found

    def summaries_on(self, day):
        return sorted(str(e.get("SUMMARY")) for e in self.events_on(day))

    def test_the_calendar(self):
        self.assertEqual(self.calendar.name, "VCALENDAR")
        self.assertEqual(str(self.calendar["VERSION"]), "2.0")
        self.assertTrue(str(self.calendar["PRODID"]).startswith("-//Talvani//talvani-calendar "))
        self.assertEqual(str(self.calendar["X-WR-CALNAME"]), "Ονομαστικές εορτές")
        self.assertGreater(len(self.events), 300)

    def test_every_event_a_whole_free_day(self):
        for event in self.events:
            with self.subTest(uid=str(event["UID"])):
                start, end = event.decoded("DTSTART"), event.decoded("DTEND")
                self.assertIs(type(start), datetime.date)
                self.assertEqual(end - start, datetime.timedelta(days=1))
                self.assertEqual(str(event["TRANSP"]), "TRANSPARENT")
                self.assertTrue(str(event["SUMMARY"]))
                self.assertIsInstance(event.decoded("DTSTAMP"), datetime.datetime)

    def test_uids_unique_and_stand_ins_of_a_recurring_event(self):
        recurring = {str(e["UID"]) for e in self.events if "RRULE" in e}
        seen = set()
        for event in self.events:
            uid = str(event["UID"])
            stands_in = event.decoded("RECURRENCE-ID") if "RECURRENCE-ID" in event else None
            with self.subTest(uid=uid, stands_in=stands_in):
                self.assertNotIn((uid, stands_in), seen)
                seen.add((uid, stands_in))
                self.assertTrue(uid.endswith("@talvani.github.io"))
                if stands_in is not None:
                    self.assertIn(uid, recurring)
                    self.assertEqual(stands_in, event.decoded("DTSTART"))

    def test_days(self):
        cases = [
            ("a fixed feast", datetime.date(2027, 11, 25), "Αικατερίνη"),
            ("Easter 2027 on St Matrona's day", datetime.date(2027, 5, 2), "Αναστάσιος, Αναστασία"),
            ("Easter 2028", datetime.date(2028, 4, 16), "Αναστάσιος, Αναστασία"),
            ("St George on Easter Monday 2027", datetime.date(2027, 5, 3), "Γεώργιος"),
            ("St George on his own day in 2028", datetime.date(2028, 4, 23), "Γεώργιος"),
            ("29 February 2028", datetime.date(2028, 2, 29), "Κασσιανός"),
            ("a contact's fixed day", datetime.date(2028, 11, 25), "Γιορτή: Κατερίνα Παπαδοπούλου"),
            ("a contact's movable day", datetime.date(2028, 4, 16), "Γιορτή: Τάσος Δημητρίου"),
        ]
        for name, day, start in cases:
            with self.subTest(name):
                self.assertTrue(any(s.startswith(start) for s in self.summaries_on(day)), self.summaries_on(day))
        self.assertEqual(len([s for s in self.summaries_on(datetime.date(2027, 5, 2)) if "Αναστάσιος" in s]), 1)
        for day in (datetime.date(2027, 2, 28), datetime.date(2027, 3, 1)):
            with self.subTest(common_year=day):
                self.assertFalse(any("Κασσιανός" in s for s in self.summaries_on(day)))

    def test_a_leap_day_recurs_in_leap_years_only(self):
        (leap,) = [e for e in self.events if str(e["UID"]) == "nameday-0229@talvani.github.io"]
        rule = leap["RRULE"]
        self.assertEqual(rule["FREQ"], ["YEARLY"])
        self.assertEqual(rule["BYMONTH"], [2])
        self.assertEqual(rule["BYMONTHDAY"], [29])

    def test_contacts_reminded_the_evening_before(self):
        contacts = [e for e in self.events if str(e["SUMMARY"]).startswith("Γιορτή: ")]
        self.assertTrue(contacts)
        for event in contacts:
            with self.subTest(uid=str(event["UID"])):
                (alarm,) = event.walk("VALARM")
                self.assertEqual(str(alarm["ACTION"]), "DISPLAY")
                self.assertEqual(alarm.decoded("TRIGGER"), -datetime.timedelta(hours=6))
                self.assertTrue(str(alarm["DESCRIPTION"]))

    def test_text_escaped(self):
        (event,) = [e for e in self.events if str(e["UID"]) == "nameday-0115@talvani.github.io"]
        self.assertEqual(str(event["SUMMARY"]), "Δοκιμή; Άλφα\\Βήτα, Γάμμα")
        self.assertEqual(str(event["DESCRIPTION"]), "Γιορτή; δοκιμής")
        self.assertIn("SUMMARY:Δοκιμή\\; Άλφα\\\\Βήτα\\, Γάμμα".encode(), self.raw.replace(b"\r\n ", b""))

    def test_lines_folded_between_whole_characters(self):
        self.assertTrue(self.raw.endswith(b"\r\n"))
        lines = self.raw[:-2].split(b"\r\n")
        for number, line in enumerate(lines, 1):
            with self.subTest(line=number):
                self.assertNotIn(b"\n", line)
                self.assertLessEqual(len(line), 75)
                line.decode("utf-8")
        self.assertTrue(any(line.startswith(b" ") for line in lines), "nothing was folded")


class YearsTest(unittest.TestCase):
    """Every date right over the whole range of years, past 3000 as before
    it: each event's days read as dates of the span, and Easter, as
    python3-dateutil reckons the Orthodox one, in every year of it."""

    # first year, years, why
    SPANS = [
        (1583, 2, "the first years"),
        (2027, 1, "a year of today"),
        (2990, 20, "across 3000"),
        (3001, 1, "the first year past 3000"),
        (4000, 100, "up to the last year"),
        (4099, 1, "the last year alone"),
    ]

    @classmethod
    def setUpClass(cls):
        cls.scratch = Scratch()

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.scratch.dir)

    def test_every_date_of_the_span(self):
        for first, count, why in self.SPANS:
            with self.subTest(why, first=first, years=count):
                result = self.scratch.run("--from-year", str(first), "--years", str(count), "--contacts")
                self.assertEqual(result.returncode, 0, result.stderr.decode())
                self.assertFalse(b"00000000" in result.stdout, "dates written as zeros")
                events = icalendar.Calendar.from_ical(result.stdout).walk("VEVENT")
                last = first + count - 1
                easters = {dateutil.easter.easter(y, dateutil.easter.EASTER_ORTHODOX) for y in range(first, last + 1)}
                for event in events:
                    start, end = event.decoded("DTSTART"), event.decoded("DTEND")
                    self.assertIs(type(start), datetime.date, event["UID"])
                    self.assertEqual(end - start, datetime.timedelta(days=1), event["UID"])
                    # A recurring event starts in the first year, 29 February in the first leap year from it.
                    self.assertTrue(first <= start.year <= (last if "RRULE" not in event else first + 7), start)
                    if "RECURRENCE-ID" in event:
                        self.assertEqual(event.decoded("RECURRENCE-ID"), start)
                    if "Αναστάσιος" in str(event["SUMMARY"]) and "RRULE" not in event:
                        easters.discard(start)
                self.assertEqual(easters, set(), "Easter without its name days")


if __name__ == "__main__":
    unittest.main()
