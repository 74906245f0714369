#pragma once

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

protected:
    virtual MessageAnswer showMessage(const MessageRequest& request) = 0;
    virtual QString showInput(const QString& prompt, const QString& title) = 0;
    virtual std::optional<QString> showFileOpen(const FileOpenRequest& request) = 0;
};

class QtDialogs final : public IDialogs
{
protected:
    MessageAnswer showMessage(const MessageRequest& request) override;
    QString showInput(const QString& prompt, const QString& title) override;
    std::optional<QString> showFileOpen(const FileOpenRequest& request) override;
};

// "Wav Files (*.wav)|*.wav;" -> "Wav Files (*.wav) (*.wav)" name filters for QFileDialog.
QStringList nameFiltersFromPairs(const QString& pairs);
