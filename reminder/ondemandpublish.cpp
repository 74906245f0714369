#include "ondemandpublish.h"

#include "programfiles.h"
#include "terminaltext.h"
#include "translations.h"

#include <QLibrary>

namespace {

QString moduleFile()
{
    return ProgramFiles::moduleFile(QStringLiteral("libnudgelingpublish.so"));
}

} // namespace

int publishOnDemand(int& argc, char** argv)
{
    using Publish = int (*)(int*, char**);
    QLibrary module(moduleFile());
    auto publish = reinterpret_cast<Publish>(module.resolve("zuduzaPublish"));
    if (!publish) {
        //: on the terminal; %1 why
        writeStderrLine(Translations::text("Publish", QT_TRANSLATE_NOOP("Publish", "Nudgeling: cannot publish: %1"))
                            .arg(module.errorString()));
        return 1;
    }
    return publish(&argc, argv);
}

QString publishAfterPass(int& argc, char** argv)
{
    using Publish = void (*)(int*, char**, QString*);
    QLibrary module(moduleFile());
    auto publish = reinterpret_cast<Publish>(module.resolve("zuduzaPublishAfterPass"));
    if (!publish)
        return module.errorString();
    QString failure;
    publish(&argc, argv, &failure);
    return failure;
}
