/*
 * Finds and loads one module when a function of it is first asked for, and writes on the terminal
 * why a function or its module could not be had. opened() follows a module's open function.
 */
#include "ondemandmodule.h"

#include "programfiles.h"
#include "terminaltext.h"
#include "translations.h"

#include <QCoreApplication>

OnDemandModule::OnDemandModule(const char* fileName)
    : m_fileName(fileName)
{
}

QFunctionPointer OnDemandModule::resolve(const char* symbol, const TerminalSentence& failure)
{
    // An empty file name marks a library not set yet, so the module's path is looked up once, at
    // the first resolve.
    if (m_library.fileName().isEmpty())
        m_library.setFileName(ProgramFiles::moduleFile(QString::fromLatin1(m_fileName)));
    const QFunctionPointer function = m_library.resolve(symbol);
    if (!function && failure.source)
        writeStderrLine(Translations::text(failure.context, failure.source).arg(m_library.errorString()));
    return function;
}

QString OnDemandModule::errorString() const
{
    return m_library.errorString();
}

namespace OnDemandDetail {

void opened(bool made, const TerminalSentence& otherwise)
{
    // The standard buttons speak the desktop's language too.
    if (made && QCoreApplication::instance())
        installTranslations(*QCoreApplication::instance());
    if (!made && otherwise.source)
        writeStderrLine(Translations::text(otherwise.context, otherwise.source));
}

} // namespace OnDemandDetail
