#pragma once

// How a program opens the occasion list.
enum class OpenMode {
    ReadWrite, //!< the calendar window and the import: shared, may write
    //! the reminder, printing, the export and a backup's source: no statement writes and nothing is
    //! created, though the engine may roll back a save that a stopped program left unfinished
    ReadOnly,
};
