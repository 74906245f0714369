/*
 * Reads a program's command line in stages around the making of the application object.
 * answerHelpOrVersion runs first and prints help or the version using only a console application.
 * checkBeforeApplication removes Qt's own options and passes the rest to check. check can also be
 * called with what Qt leaves, and it records whether --data-folder was given. A caller that sees
 * dataFolderAsked then calls enterDataFolder, which makes the suite's data folder the current
 * directory.
 */
#include "commandline.h"

#include "messages.h"
#include "suite.h"
#include "terminaltext.h"
#include "translations.h"
#include "xdgbase.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

namespace {

// The exit status that check returns for any unknown option or unexpected argument.
constexpr int kUsageError = 2;

// The options QGuiApplication, QApplication and the X11 platform take out of the arguments themselves:
// these take a value (the next argument, or one after "="), those take none.
const QStringList kQtOptionsWithValue = { QStringLiteral("platform"), QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"), QStringLiteral("plugin"), QStringLiteral("qwindowgeometry"),
    QStringLiteral("geometry"), QStringLiteral("qwindowtitle"), QStringLiteral("title"), QStringLiteral("qwindowicon"),
    QStringLiteral("icon"), QStringLiteral("session"), QStringLiteral("display"), QStringLiteral("name"),
    QStringLiteral("visual"), QStringLiteral("style"), QStringLiteral("stylesheet"), QStringLiteral("qmljsdebugger") };
const QStringList kQtFlags = { QStringLiteral("reverse"), QStringLiteral("testability"), QStringLiteral("widgetcount"),
    QStringLiteral("sync"), QStringLiteral("nograb"), QStringLiteral("dograb") };

// The arguments without Qt's own options.
QStringList withoutQtOptions(const QStringList& arguments)
{
    // Worked case: "prog -platform xcb --data-folder" keeps "prog" and "--data-folder".
    // "-platform" takes a value and has no "=", so "xcb" is skipped too. "-style=fusion" drops
    // only itself.
    QStringList left;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Index 0 is the program's own name. Words without a dash are kept so that check reports
        // them as unexpected arguments.
        if (i == 0 || !argument.startsWith(QLatin1Char('-'))) {
            left << argument;
            continue;
        }
        const QString option = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const QString name = option.section(QLatin1Char('='), 0, 0);
        if (kQtOptionsWithValue.contains(name)) {
            if (!option.contains(QLatin1Char('=')))
                ++i;
        } else if (!kQtFlags.contains(option)) {
            left << argument;
        }
    }
    return left;
}

void printOut(const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stdout);
}

} // namespace

// m_parser is declared before the option members, so it already exists when addHelpOption and
// addVersionOption run here. The description names the real data folder, or a $XDG_DATA_HOME
// placeholder when none can be found.
CommandLine::CommandLine(const Program& program)
    : m_program(program)
    , m_help(m_parser.addHelpOption())
    , m_version(m_parser.addVersionOption())
    , m_dataFolder(QStringLiteral("data-folder"),
          //: --help; %1 the folder
          Translations::text("CommandLine",
              QT_TRANSLATE_NOOP("CommandLine",
                  "Works in the data folder %1 (made when missing) instead of the current folder, as "
                  "when started from the desktop's menu."))
              .arg(dataFolder().isEmpty() ? QStringLiteral("$XDG_DATA_HOME/") + Suite::kDataFolderName : dataFolder()))
{
    // Qt's own options are single-dash words (-platform, -reverse): never read them as letters.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    addProgramOptions(m_parser);
}

void CommandLine::addProgramOptions(QCommandLineParser& parser) const
{
    parser.setApplicationDescription(m_program.about);
    // A program that does not take a data folder never adds the option, so check rejects
    // --data-folder as unknown.
    if (m_program.takesDataFolder)
        parser.addOption(m_dataFolder);
    for (const auto& [name, description] : m_program.flags)
        parser.addOption(QCommandLineOption(name, description));
}

QStringList CommandLine::arguments(int argc, const char* const* argv)
{
    QStringList list;
    list.reserve(argc);
    // Decoded with the local 8-bit encoding, as the system hands arguments over.
    for (int i = 0; i < argc; ++i)
        list.append(QString::fromLocal8Bit(argv[i]));
    return list;
}

std::optional<int> CommandLine::answerHelpOrVersion(int& argc, char** argv)
{
    // With only the program's name there is nothing to answer, so no parse happens.
    if (argc < 2)
        return std::nullopt;
    // Options unknown here may still be Qt's: check() judges them once Qt has taken its own.
    m_parser.parse(arguments(argc, argv));
    const bool help = m_parser.isSet(m_help) || m_parser.isSet(QStringLiteral("help-all"));
    if (!help && !m_parser.isSet(m_version))
        return std::nullopt;
    // Only the usage line needs the application object; nothing graphical is started for it. Qt's own
    // words in the help ("Usage:", "Options:") come in the desktop's language with Qt's translations.
    QCoreApplication app(argc, argv);
    installTranslations(app);
    if (help) {
        // Described again now that Qt's translations are in: its own options were described before.
        QCommandLineParser described;
        described.addHelpOption();
        described.addVersionOption();
        addProgramOptions(described);
        printOut(described.helpText());
    } else {
        // Printed as "<name> <suite version>" followed by a newline.
        printOut(QStringLiteral("%1 %2\n").arg(m_program.name, Suite::kVersion));
    }
    return 0;
}

std::optional<int> CommandLine::checkBeforeApplication(int argc, const char* const* argv)
{
    return check(withoutQtOptions(arguments(argc, argv)));
}

std::optional<int> CommandLine::check(const QStringList& arguments)
{
    QString error;
    if (!m_parser.parse(arguments))
        error = m_parser.errorText();
    else if (!m_parser.positionalArguments().isEmpty())
        //: %1 the argument
        error = Translations::text("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Unexpected argument '%1'."))
                    .arg(m_parser.positionalArguments().constFirst());
    if (error.isEmpty()) {
        // Stays false for a program without the option, even though isSet on an option it never
        // added could be asked.
        m_dataFolderAsked = m_program.takesDataFolder && m_parser.isSet(m_dataFolder);
        return std::nullopt;
    }
    // Written as "<program>: <error>" and followed by a pointer to --help, the same form for parse
    // errors and stray arguments.
    writeStderrLine(QStringLiteral("%1: %2").arg(m_program.name, error));
    //: %1 the program
    writeStderrLine(
        Translations::text("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Try '%1 --help' for more information."))
            .arg(m_program.name));
    return kUsageError;
}

QString CommandLine::dataFolder()
{
    const QString base = XdgBase::dataHome();
    if (base.isEmpty())
        return QString();
    // With a data home of "/home/u/.local/share" this gives that path, a slash and the suite's
    // folder name. An empty base stays empty.
    return base + QLatin1Char('/') + Suite::kDataFolderName;
}

bool CommandLine::enterDataFolder(IMessages& dialogs)
{
    const QString folder = dataFolder();
    if (folder.isEmpty()) {
        dialogs.message(MessageRequest { QCoreApplication::translate("CommandLine",
                                             "There is no data folder to keep the occasion list in: "
                                             "neither HOME nor XDG_DATA_HOME names a folder."),
            {}, MessageButtons::Ok, MessageIcon::Critical });
        return false;
    }
    // mkpath succeeds for an existing folder. setCurrent changes the process's current directory,
    // so relative file names are then resolved inside the data folder.
    if (QDir().mkpath(folder) && QDir::setCurrent(folder))
        return true;
    dialogs.message(MessageRequest { QCoreApplication::translate("CommandLine",
                                         "The data folder %1 cannot be made or opened, so the occasion "
                                         "list cannot be kept there.")
                                         .arg(QDir::toNativeSeparators(folder)),
        {}, MessageButtons::Ok, MessageIcon::Critical });
    return false;
}
