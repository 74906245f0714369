#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <optional>

class IMessages;

// A program's command line. Every program answers --help and --version; the windowed ones also take
// --data-folder, with which the desktop's menu starts them: they then keep their list in the user's data
// folder instead of the current directory, which is where they work when started from a terminal.
class CommandLine final
{
public:
    struct Program
    {
        QString name; //!< as the program file is named
        QString about; //!< one line: what it does and where it reads Zuduza.mdb
        bool takesDataFolder = false;
        //! options of the program's own that take no value, name and description
        QList<std::pair<QString, QString>> flags = {};
    };

    explicit CommandLine(const Program& program);
    Q_DISABLE_COPY_MOVE(CommandLine)
    ~CommandLine() = default;

    static QStringList arguments(int argc, const char* const* argv);

    /** Answers --help and --version from the program's own arguments, before any application object
        exists, so that neither needs a screen. Returns the exit status when the program should end. */
    std::optional<int> answerHelpOrVersion(int& argc, char** argv);
    /** Judges the arguments before the application object exists, Qt's own options and their values left
        aside for it: a mistake is reported as check() reports it, without needing a screen. */
    std::optional<int> checkBeforeApplication(int argc, const char* const* argv);
    /** Judges the arguments left once Qt has taken its own: an unknown option or an argument the program
        does not take is reported on stderr and ends the program with status 2. */
    std::optional<int> check(const QStringList& arguments);

    const QString& programName() const { return m_program.name; }
    bool dataFolderAsked() const { return m_dataFolderAsked; }
    //! whether check() found the program's own flag `name`
    bool isSet(const QString& name) const { return m_parser.isSet(name); }

    //! $XDG_DATA_HOME/<suite>, by default ~/.local/share/<suite>; empty when neither HOME nor XDG_DATA_HOME
    //! names a folder
    static QString dataFolder();
    /** Makes the data folder the current directory, creating it when missing. When it cannot, says so in
        a message window and returns false. */
    static bool enterDataFolder(IMessages& dialogs);

private:
    void addProgramOptions(QCommandLineParser& parser) const;

    Program m_program;
    QCommandLineParser m_parser;
    QCommandLineOption m_help;
    QCommandLineOption m_version;
    QCommandLineOption m_dataFolder;
    bool m_dataFolderAsked = false;
};
