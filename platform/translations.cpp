#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace {

// Qt's own translations say which way a language is written; the suite's say it too (see the note on
// "QT_LAYOUT_DIRECTION" below), so that a missing qtbase_ar.qm still gives a right-to-left window.
//: "RTL" for a language written from right to left, else "LTR"; Qt turns its windows around by it.
[[maybe_unused]] constexpr const char* kLayoutDirection = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

SuiteTranslations& desktopTranslations()
{
    static SuiteTranslations translations(QLocale::system());
    return translations;
}

QString withCount(QString text, int n)
{
    if (n >= 0)
        text.replace(QLatin1String("%n"), QString::number(n));
    return text;
}

} // namespace

SuiteTranslations::SuiteTranslations(const QLocale& locale)
{
    m_suiteLoaded = m_suite.load(locale, QStringLiteral("zuduza"), QStringLiteral("_"), QStringLiteral(":/i18n"));
    if (m_suiteLoaded) {
        m_qtLoaded = m_qt.load(QLocale(m_suite.language()), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
}

SuiteTranslations::~SuiteTranslations() = default;

void SuiteTranslations::install(QCoreApplication& /*application*/)
{
    // Installed last is asked first: the suite's own texts before Qt's.
    if (m_qtLoaded)
        QCoreApplication::installTranslator(&m_qt);
    if (m_suiteLoaded)
        QCoreApplication::installTranslator(&m_suite);
}

QString SuiteTranslations::translate(const char* context, const char* source, const char* disambiguation, int n) const
{
    QString text = m_suite.translate(context, source, disambiguation, n);
    if (text.isNull() && m_qtLoaded)
        text = m_qt.translate(context, source, disambiguation, n);
    return withCount(text.isNull() ? QString::fromUtf8(source) : text, n);
}

void installTranslations(QCoreApplication& application)
{
    desktopTranslations().install(application);
}

QString Translations::text(const char* context, const char* source, const char* disambiguation, int n)
{
    if (QCoreApplication::instance())
        return QCoreApplication::translate(context, source, disambiguation, n);
    return desktopTranslations().translate(context, source, disambiguation, n);
}
