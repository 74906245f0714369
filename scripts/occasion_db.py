#!/usr/bin/python3
"""Makes occasion lists (Zuduza.mdb) for the list run.sh starts with, the benchmarks and the tests, in the
shape the store makes them (occasions/schema.sql). The tests import it for create() and MONTHS.

  occasion_db.py demo PATH          a few example occasions, some due around today
  occasion_db.py rows PATH ROW...   the rows given, each as an SQL value list "('Ann', 'Birthday', ...)"
  occasion_db.py none-due PATH N    N occasions of which none is due today (for timing the reminder)
  occasion_db.py due PATH [NAME]    NAME's (Ben's) wedding in three days, inside its week's window, Dora's
                                    birthday too far off, Ann's birthday today; prints the reminder of
                                    the wedding, which follows from today's date (Ann's is "Ann's
                                    Birthday is Today!")
  occasion_db.py remind PATH OUT    the occasions of list PATH as a file for the program remind(1),
                                    one REM line each with its advance warning (for the benchmark)
"""
import datetime
import os
import sqlite3
import sys

with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "occasions", "schema.sql")) as f:
    SCHEMA = f.read()
# The months as the list stores them, in every language the same.
MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]


def create(path, rows=(), sql_rows=()):
    """A new list holding the rows (tuples of six values), then the rows written as SQL value lists."""
    db = sqlite3.connect(path)
    db.executescript(SCHEMA)
    db.executemany('INSERT INTO Calender VALUES (?, ?, ?, ?, ?, ?)', rows)
    for row in sql_rows:
        db.execute(f"INSERT INTO Calender VALUES {row}")
    db.commit()
    db.close()


def demo_rows(today):
    def row(name, occasion, days_ahead, year, remind):
        d = today + datetime.timedelta(days=days_ahead)
        return (name, occasion, MONTHS[d.month - 1], str(d.day), str(year), str(remind))
    return [
        row("Ann", "Birthday", 0, 1970, 10),
        row("Ben and Carla", "Wedding Anniversary", 3, 1998, 7),
        row("Dora", "Birthday", 12, 1985, 5),
        row("Emil", "Birthday", -40, 2001, 14),
        row("Grandma Rose", "Birthday", 25, 1941, 30),
    ]


def none_due_rows(today, count):
    # Every occasion lies 60 to 300 days ahead, with a reminder window of at most 30 days.
    rows = []
    for i in range(count):
        d = today + datetime.timedelta(days=60 + i % 241)
        if d.month == 2 and d.day == 29:
            d = d + datetime.timedelta(days=1)
        rows.append((f"Person {i}", "Birthday", MONTHS[d.month - 1], str(d.day), str(1930 + i % 90), str(i % 31)))
    return rows


def due_rows(today, name):
    def row(who, occasion, days_ahead, remind):
        d = today + datetime.timedelta(days=days_ahead)
        return (who, occasion, MONTHS[d.month - 1], str(d.day), "1990", str(remind))
    # The wedding's ordinal is the year of its next date less 1990.
    wedding = f"{name}'s {(today + datetime.timedelta(days=3)).year - 1990} Wedding in 3 Days"
    return [row(name, "Wedding", 3, 7), row("Dora", "Birthday", 20, 5), row("Ann", "Birthday", 0, 0)], wedding


def write_remind_file(path, out):
    db = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
    with open(out, "w") as f:
        for name, occasion, month, day, _year, remind in db.execute(
                'SELECT Name, Occasion, Month, Day, Year, "Zuduza in" FROM Calender ORDER BY rowid'):
            f.write(f"REM {month} {day} +{remind} MSG {name}'s {occasion}\n")
    db.close()


def main():
    kind, path = sys.argv[1], sys.argv[2]
    today = datetime.date.today()
    if kind == "demo":
        create(path, demo_rows(today))
    elif kind == "rows":
        create(path, sql_rows=sys.argv[3:])
    elif kind == "none-due":
        create(path, none_due_rows(today, int(sys.argv[3])))
    elif kind == "due":
        rows, wedding = due_rows(today, sys.argv[3] if len(sys.argv) > 3 else "Ben")
        create(path, rows)
        print(wedding)
    elif kind == "remind":
        write_remind_file(path, sys.argv[3])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
