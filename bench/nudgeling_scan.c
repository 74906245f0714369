/* The floor for Nudgeling's pass: the engine alone reading the four columns the pass looks at, row by
   row, with no Qt and no arithmetic. Built and run by bench/nudgeling.sh for reference. */
#include <sqlite3.h>
#include <stdio.h>

int main(void)
{
    sqlite3* db = NULL;
    sqlite3_stmt* rows = NULL;
    long bytes = 0;
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    if (sqlite3_open_v2("Zuduza.mdb", &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, NULL) != SQLITE_OK
        || sqlite3_prepare_v2(db, "SELECT rowid, Month, Day, Year, \"Zuduza in\" FROM Calender", -1, &rows, NULL)
            != SQLITE_OK) {
        fprintf(stderr, "%s\n", sqlite3_errmsg(db));
        return 1;
    }
    while (sqlite3_step(rows) == SQLITE_ROW) {
        for (int i = 1; i <= 4; ++i) {
            sqlite3_column_text(rows, i);
            bytes += sqlite3_column_bytes(rows, i);
        }
    }
    sqlite3_finalize(rows);
    sqlite3_close(db);
    return bytes < 0;
}
