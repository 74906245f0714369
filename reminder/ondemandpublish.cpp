/*
 * Looks up the publish module anew on each call, through a local OnDemandModule, and calls one of
 * its two entry points.
 */
#include "ondemandpublish.h"

#include "ondemandmodule.h"

namespace {
constexpr char kModule[] = "libnudgelingpublish.so";
} // namespace

int publishOnDemand(int& argc, char** argv)
{
    OnDemandModule module(kModule);
    using Publish = int (*)(int*, char**);
    const auto publish = module.function<Publish>("zuduzaPublish",
        //: on the terminal; %1 why
        { "Publish", QT_TRANSLATE_NOOP("Publish", "Nudgeling: cannot publish: %1") });
    // Exit status 1 when the module or its function is missing; the reason is on stderr already.
    return publish ? publish(&argc, argv) : 1;
}

QString publishAfterPass(int& argc, char** argv)
{
    OnDemandModule module(kModule);
    using Publish = void (*)(int*, char**, QString*);
    const auto publish = module.function<Publish>("zuduzaPublishAfterPass");
    if (!publish)
        return module.errorString();
    QString failure;
    publish(&argc, argv, &failure);
    return failure;
}
