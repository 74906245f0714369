#pragma once

// How a program opens the occasion list.
enum class OpenMode {
    ReadWrite, //!< the calendar window: shared, may write
    ReadOnly, //!< the reminder: never writes, never creates
};
