#pragma once

#include <QString>

#include <functional>

// Every message and input window that is given no title of its own carries this one.
inline const QString kProgramTitle = QStringLiteral("Brightdate");

enum class MessageButtons {
    Ok,
    OkCancel,
    RetryDiscardCancel, //!< Retry is the default; Escape cancels
    OkAlternative, //!< OK, the default, and beside it a button named by alternativeCaption; Escape answers OK
};
enum class MessageIcon { None, Critical, Question, Exclamation, Information };
enum class MessageAnswer { Ok, Cancel, Retry, Discard, Alternative };

struct MessageRequest
{
    QString text;
    QString title; //!< empty: kProgramTitle
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
    bool cancelIsDefault = false; //!< Cancel, not the first button, answers Enter
    bool systemModal = false; //!< stays above every other window
    QString okCaption {}; //!< the OK button's words when they say what it does ("Create"); empty: OK
    QString alternativeCaption {}; //!< the second button of OkAlternative ("Snooze 10 Minutes")
};

// The message and input windows: all that every program, Nudgeling included, asks the person.
class IMessages
{
public:
    virtual ~IMessages() = default;

    MessageAnswer message(MessageRequest request)
    {
        if (request.title.isEmpty())
            request.title = kProgramTitle;
        return showMessage(request);
    }

    // Shows the message and returns at once, without a nested event loop: `answered` runs when the person
    // answers, later, from the event loop (or at once, where an implementation must wait). The caller's own
    // work, a clock's ticks included, goes on meanwhile; `answered` must check that what it touches still
    // exists.
    void messageLater(MessageRequest request, std::function<void(MessageAnswer)> answered)
    {
        if (request.title.isEmpty())
            request.title = kProgramTitle;
        showMessageLater(request, std::move(answered));
    }

    /** Returns the typed text for OK and "" for Cancel. */
    QString input(const QString& prompt, QString title = {})
    {
        if (title.isEmpty())
            title = kProgramTitle;
        return showInput(prompt, title);
    }

protected:
    virtual MessageAnswer showMessage(const MessageRequest& request) = 0;
    virtual QString showInput(const QString& prompt, const QString& title) = 0;
    // Waits as message() does: right where nothing else runs meanwhile (Nudgeling's pass, whose messages are
    // its whole work). Windows with a clock to keep use an implementation that does not wait.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): a sink, which the windows that do not wait keep
    virtual void showMessageLater(const MessageRequest& request, std::function<void(MessageAnswer)> answered)
    {
        const MessageAnswer answer = showMessage(request);
        if (answered)
            answered(answer);
    }
};
