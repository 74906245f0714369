#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

class QCoreApplication;

// The suite's translation (embedded, :/i18n) and Qt's own for one of a locale's languages, so that the
// standard buttons and dialogs speak the same language as the windows. English has none: the texts in
// the code are the English ones, and Qt's own are left out too rather than mixing two languages.
class SuiteTranslations final
{
public:
    explicit SuiteTranslations(const QLocale& locale);
    Q_DISABLE_COPY_MOVE(SuiteTranslations)
    ~SuiteTranslations();

    bool isEmpty() const { return !m_suiteLoaded; }
    QString language() const { return m_suite.language(); } //!< "de"; empty without a translation
    // Installs both into an application object; one made later needs them installed again.
    void install(QCoreApplication& application);
    // As QCoreApplication::translate, from these translations alone.
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const;

private:
    QTranslator m_suite;
    QTranslator m_qt;
    bool m_suiteLoaded = false;
    bool m_qtLoaded = false;
};

// The desktop's translations (QLocale::system()'s languages), loaded once a process on first use, into
// the program's application object: each main() calls it once it has one.
void installTranslations(QCoreApplication& application);

namespace Translations {
// As QCoreApplication::translate, also before there is an application object: Nudgeling's pass words its
// reminders with QtCore alone, before anything shows. The desktop's translations are loaded then.
QString text(const char* context, const char* source, const char* disambiguation = nullptr, int n = -1);
} // namespace Translations
