/*
 * Uses the one-item text only for exactly one; any other count, zero included, gets the %n text.
 */
#include "countedmessage.h"

#include <QCoreApplication>

QString CountedMessage::text(int count) const
{
    if (count == 1)
        return QCoreApplication::translate(context, one);
    return QCoreApplication::translate(context, many, nullptr, count);
}
