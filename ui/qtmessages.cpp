/*
 * Shows Qt message boxes and a text input dialog, turning a request's icon and button set into a
 * QMessageBox and the clicked button back into a MessageAnswer. fill() sets up the box and records
 * each button it adds together with its answer in a BoxAnswers. showMessage runs the box modally
 * and reads the answer after exec() returns. showMessageLater shows a parentless, non-modal box
 * that deletes itself on close and hands the answer to the callback once the box finishes.
 */
#include "qtmessages.h"

#include <QAbstractButton>
#include <QInputDialog>
#include <QList>
#include <QMessageBox>
#include <QPushButton>

namespace {

QMessageBox::Icon toQtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::None:
        break;
    }
    // MessageIcon::None breaks out of the switch to reach this line, as does any value the switch
    // does not list.
    return QMessageBox::NoIcon;
}

// The buttons of one message box and what each answers; `escape` is the answer of a box closed otherwise.
struct BoxAnswers
{
    QList<QPair<QAbstractButton*, MessageAnswer>> buttons;
    MessageAnswer escape = MessageAnswer::Cancel;

    MessageAnswer of(const QAbstractButton* clicked) const
    {
        for (const auto& [button, answer] : buttons) {
            if (clicked == button)
                return answer;
        }
        // A pointer that matches none of the recorded buttons, null included, gives the escape
        // answer.
        return escape;
    }
};

// The first button answers Enter unless Cancel is asked to; Escape always gives Cancel, or OK alone.
BoxAnswers fill(QMessageBox& box, const MessageRequest& request)
{
    box.setIcon(toQtIcon(request.icon));
    box.setWindowTitle(request.title);
    box.setText(request.text);
    // Plain text shows any markup in the request text literally instead of rendering it.
    box.setTextFormat(Qt::PlainText);
    BoxAnswers answers;
    auto add = [&box, &answers](QMessageBox::StandardButton button, MessageAnswer answer) {
        QPushButton* added = box.addButton(button);
        answers.buttons.append({ added, answer });
        return added;
    };
    const bool retry = request.buttons == MessageButtons::RetryDiscardCancel;
    QPushButton* first
        = retry ? add(QMessageBox::Retry, MessageAnswer::Retry) : add(QMessageBox::Ok, MessageAnswer::Ok);
    if (!retry && !request.okCaption.isEmpty())
        first->setText(request.okCaption);
    if (retry)
        add(QMessageBox::Discard, MessageAnswer::Discard);
    if (request.buttons == MessageButtons::OkAlternative) {
        // A custom caption is not a standard button, so it is recorded by hand rather than through
        // add().
        QPushButton* alternative = box.addButton(request.alternativeCaption, QMessageBox::ActionRole);
        answers.buttons.append({ alternative, MessageAnswer::Alternative });
    }
    const bool okOnly = request.buttons == MessageButtons::Ok || request.buttons == MessageButtons::OkAlternative;
    // Every button set other than Ok and OkAlternative, RetryDiscardCancel included, gets Cancel
    // as its last button.
    QPushButton* cancel = okOnly ? nullptr : add(QMessageBox::Cancel, MessageAnswer::Cancel);
    box.setEscapeButton(cancel ? cancel : first);
    // With no Cancel, Escape answers like the first button: for OkAlternative the buttons are [Ok,
    // Alternative], so Escape gives Ok.
    answers.escape = cancel ? MessageAnswer::Cancel : answers.buttons.constFirst().second;
    // cancelIsDefault has no effect when the set has no Cancel button.
    box.setDefaultButton(request.cancelIsDefault && cancel ? cancel : first);
    if (request.systemModal)
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    return answers;
}

} // namespace

MessageAnswer QtMessages::showMessage(const MessageRequest& request)
{
    QMessageBox box;
    const BoxAnswers answers = fill(box, request);
    box.exec();
    return answers.of(box.clickedButton());
}

void QtMessages::showMessageLater(const MessageRequest& request, std::function<void(MessageAnswer)> answered)
{
    // No parent: it shows over a minimized window too, and outlives the window that asked.
    auto* box = new QMessageBox;
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    const BoxAnswers answers = fill(*box, request);
    // The lambda holds its own copy of answers, so the button map outlives this function; with box
    // as the context object, the connection ends when the box is deleted.
    QObject::connect(box, &QMessageBox::finished, box, [box, answers, answered = std::move(answered)] {
        // An empty callback is skipped, and the box still closes and deletes itself.
        if (answered)
            answered(answers.of(box->clickedButton()));
    });
    box->show();
}

QString QtMessages::showInput(const QString& prompt, const QString& title)
{
    QInputDialog dialog;
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(QString());
    // Cancel or closing the dialog returns an empty string, the same result as accepting an empty
    // entry.
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.textValue();
}
