/*
 * Tells damage from the engine code's low byte, catching every corruption variant.
 */
#include "storeerror.h"

#include <sqlite3.h>

bool StoreError::isDamage() const
{
    return (m_code & 0xff) == SQLITE_CORRUPT;
}
