#include "ondemandpublish.h"

#include "programfiles.h"
#include "terminaltext.h"

#include <QLibrary>

int publishOnDemand(int& argc, char** argv)
{
    using Publish = int (*)(int*, char**);
    QLibrary module(ProgramFiles::moduleFile(QStringLiteral("libnudgelingpublish.so")));
    auto publish = reinterpret_cast<Publish>(module.resolve("zuduzaPublish"));
    if (!publish) {
        writeStderrLine(QStringLiteral("Nudgeling: cannot publish: ") + module.errorString());
        return 1;
    }
    return publish(&argc, argv);
}
