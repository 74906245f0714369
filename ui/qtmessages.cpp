#include "qtmessages.h"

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
    return QMessageBox::NoIcon;
}

} // namespace

MessageAnswer QtMessages::showMessage(const MessageRequest& request)
{
    QMessageBox box(toQtIcon(request.icon), request.title, request.text);
    box.setTextFormat(Qt::PlainText);
    // The first button answers Enter unless Cancel is asked to; Escape always gives Cancel, or OK alone.
    QList<QPair<QPushButton*, MessageAnswer>> answers;
    auto add = [&box, &answers](QMessageBox::StandardButton button, MessageAnswer answer) {
        QPushButton* added = box.addButton(button);
        answers.append({ added, answer });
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
        QPushButton* alternative = box.addButton(request.alternativeCaption, QMessageBox::ActionRole);
        answers.append({ alternative, MessageAnswer::Alternative });
    }
    const bool okOnly = request.buttons == MessageButtons::Ok || request.buttons == MessageButtons::OkAlternative;
    QPushButton* cancel = okOnly ? nullptr : add(QMessageBox::Cancel, MessageAnswer::Cancel);
    box.setEscapeButton(cancel ? cancel : first);
    box.setDefaultButton(request.cancelIsDefault && cancel ? cancel : first);
    if (request.systemModal)
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
    for (const auto& [button, answer] : std::as_const(answers)) {
        if (box.clickedButton() == button)
            return answer;
    }
    return MessageAnswer::Cancel;
}

QString QtMessages::showInput(const QString& prompt, const QString& title)
{
    QInputDialog dialog;
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(QString());
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.textValue();
}
