#pragma once

#include <QList>
#include <QString>
#include <optional>

class QWidget;

// Every message and input window that is given no title of its own carries this one.
inline const QString kProgramTitle = QStringLiteral("Brightdate");

enum class MessageButtons {
    Ok,
    OkCancel,
    RetryDiscardCancel, //!< Retry is the default; Escape cancels
};
enum class MessageIcon { None, Critical, Question, Exclamation, Information };
enum class MessageAnswer { Ok, Cancel, Retry, Discard };

struct MessageRequest
{
    QString text;
    QString title; //!< empty: kProgramTitle
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
    bool cancelIsDefault = false; //!< Cancel, not the first button, answers Enter
    bool systemModal = false; //!< stays above every other window
};

struct FileOpenRequest
{
    QString fileName; //!< preset name shown when the dialog opens
    QString filter; //!< "description|patterns|description|patterns..."
};

struct FileSaveRequest
{
    QString fileName; //!< proposed path
    QString filter; //!< as for FileOpenRequest
    QString defaultSuffix; //!< added to a name typed without one, such as "ics"
};

// One row that an import would add, as the preview shows it.
struct ImportPreviewRow
{
    QString name;
    QString occasion;
    QString date; //!< "Mar 14 1970"; "Mar 14" without a year
    QString zuduzaIn; //!< the row's own value; empty: it takes the value chosen for all
};

// What an import would add, for the person to confirm before anything is written.
struct ImportPreviewRequest
{
    QString title; //!< "Import Contacts"
    QString file; //!< the file read
    QList<ImportPreviewRow> rows;
    QString skipped; //!< what is left out and why; empty when nothing is
    int zuduzaIn = 7; //!< proposed days ahead for rows without their own
};

class IDialogs
{
public:
    virtual ~IDialogs() = default;

    MessageAnswer message(MessageRequest request)
    {
        if (request.title.isEmpty())
            request.title = kProgramTitle;
        return showMessage(request);
    }

    /** Returns the typed text for OK and "" for Cancel. */
    QString input(const QString& prompt, QString title = {})
    {
        if (title.isEmpty())
            title = kProgramTitle;
        return showInput(prompt, title);
    }

    /** Returns the full path of the chosen file, or nothing when the user cancelled. */
    std::optional<QString> openFile(const FileOpenRequest& request) { return showFileOpen(request); }

    /** Returns the full path to write to, or nothing when the user cancelled. Replacing a file is asked about. */
    std::optional<QString> saveFile(const FileSaveRequest& request) { return showFileSave(request); }

    /** Returns the "Zuduza in" days chosen for rows without their own once the person confirms, or
        nothing when they cancel. */
    std::optional<int> previewImport(const ImportPreviewRequest& request) { return showImportPreview(request); }

protected:
    virtual MessageAnswer showMessage(const MessageRequest& request) = 0;
    virtual QString showInput(const QString& prompt, const QString& title) = 0;
    virtual std::optional<QString> showFileOpen(const FileOpenRequest& request) = 0;
    virtual std::optional<QString> showFileSave(const FileSaveRequest& request) = 0;
    virtual std::optional<int> showImportPreview(const ImportPreviewRequest& request) = 0;
};

class QtDialogs final : public IDialogs
{
protected:
    MessageAnswer showMessage(const MessageRequest& request) override;
    QString showInput(const QString& prompt, const QString& title) override;
    std::optional<QString> showFileOpen(const FileOpenRequest& request) override;
    std::optional<QString> showFileSave(const FileSaveRequest& request) override;
    std::optional<int> showImportPreview(const ImportPreviewRequest& request) override;
};

// "Wav Files (*.wav)|*.wav;" -> "Wav Files (*.wav) (*.wav)" name filters for QFileDialog.
QStringList nameFiltersFromPairs(const QString& pairs);
