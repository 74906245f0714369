// The module that Nudgeling --publish loads: the publish with Qt Network and the calendar writer, which a
// reminder pass never needs.
#include "publishcommand.h"

#include <QCoreApplication>

extern "C" Q_DECL_EXPORT int zuduzaPublish(int* argc, char** argv)
{
    const QCoreApplication application(*argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Nudgeling"));
    return publishFromSettings();
}
