-- The shape of an occasion list, the one place it is written: the store makes new lists with it, and so
-- do the scripts (scripts/occasion_db.py). Other programs and older copies read the file as it is, so it
-- never changes.
CREATE TABLE Calender (Name TEXT, Occasion TEXT, Month TEXT, Day TEXT, Year TEXT, "Zuduza in" TEXT);
CREATE INDEX Name ON Calender (Name);
