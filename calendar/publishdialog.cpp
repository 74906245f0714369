/*
 * Builds the publish window and runs one publish per Publish Now click, on the GUI thread, through
 * PublishRun::run. The constructor fills the URL and user from the settings, and fills the
 * password from the secret store when one is remembered there. A click first checks and saves the
 * account (keepAccount), then publishes with hooks that drive the bar and fields and hear Cancel,
 * then reports the outcome. Only after that does it write the password to the keyring (remember),
 * and only when the run says the server accepted the account. m_server is set through the serving
 * hook and is non-null while a run is under way; isPublishing, reject and Cancel read it, and
 * m_cancelled tells a cancelled failure from any other.
 */
#include "publishdialog.h"

#include "davcalendarserver.h"
#include "publishsettings.h"
#include "secretstore.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

PublishDialog::PublishDialog(
    Services& services, ISecretStore& secrets, PublishRun::ServerFactory makeServer, PublishRows rows, QWidget* parent)
    : QDialog(parent)
    , m_services(services)
    , m_secrets(secrets)
    , m_makeServer(std::move(makeServer))
    , m_rows(std::move(rows))
{
    setObjectName(QStringLiteral("PublishDialog"));
    setWindowTitle(tr("Publish to Calendar Server"));

    // Each field is parented to the dialog, so it is deleted with the window, and gets an object
    // name it can be looked up by.
    auto field = [this](const char* name) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        return edit;
    };
    txtUrl = field("txtUrl");
    txtUrl->setPlaceholderText(QStringLiteral("https://example.org/dav/calendars/me/birthdays/"));
    txtUser = field("txtUser");
    txtPassword = field("txtPassword");
    txtPassword->setEchoMode(QLineEdit::Password);
    chkRemember = new QCheckBox(tr("&Remember password"), this);
    chkRemember->setObjectName(QStringLiteral("chkRemember"));
    auto* form = new QFormLayout;
    form->addRow(tr("&Collection URL"), txtUrl);
    form->addRow(tr("&User name"), txtUser);
    form->addRow(tr("Pass&word"), txtPassword);
    form->addRow(QString(), chkRemember);

    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setTextFormat(Qt::PlainText);
    lblStatus->setWordWrap(true);
    prgPublish = new QProgressBar(this);
    prgPublish->setObjectName(QStringLiteral("prgPublish"));
    prgPublish->setAccessibleName(tr("Publish progress"));
    // A range of 0..1 at 0 shows an empty bar while idle; the serving hook switches it to 0..0,
    // which Qt draws as a busy indicator.
    prgPublish->setRange(0, 1);
    prgPublish->setValue(0);

    auto button = [this](const QString& caption, const char* name) {
        auto* made = new QPushButton(caption, this);
        made->setObjectName(QString::fromLatin1(name));
        // Auto-default is off on every button, so only Publish Now, made default below, answers
        // Enter whatever button has focus.
        made->setAutoDefault(false);
        return made;
    };
    cmdPublish = button(tr("&Publish Now"), "cmdPublish");
    cmdPublish->setDefault(true);
    cmdCancel = button(tr("Cancel"), "cmdCancel");
    // Cancel stays disabled until setPublishing receives a server.
    cmdCancel->setEnabled(false);
    cmdClose = button(tr("C&lose"), "cmdClose");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdPublish);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdClose);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(prgPublish);
    layout->addWidget(lblStatus);
    layout->addLayout(buttons);

    connect(cmdPublish, &QPushButton::clicked, this, &PublishDialog::cmdPublishClicked);
    connect(cmdCancel, &QPushButton::clicked, this, &PublishDialog::cmdCancelClicked);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);

    txtUrl->setText(PublishSettings::publishUrl());
    txtUser->setText(PublishSettings::publishUser());
    // The keyring is read only when both a URL and a user were saved. A remembered password checks
    // the box and sets m_remembered; a read error without a password goes to the status line, not
    // to a message box.
    if (!txtUrl->text().isEmpty() && !txtUser->text().isEmpty()) {
        const ISecretStore::Answer remembered = m_secrets.read(txtUrl->text(), txtUser->text());
        if (remembered.password) {
            txtPassword->setText(*remembered.password);
            chkRemember->setChecked(true);
            m_remembered = true;
        } else if (!remembered.error.isEmpty()) {
            lblStatus->setText(tr("No password can be remembered: %1.").arg(remembered.error));
        }
    }
    // The width is fixed at 520 pixels and the height is whatever the layout needs.
    resize(520, sizeHint().height());
}

void PublishDialog::reject()
{
    // While publishing, Escape or the close button only cancels; the window stays open so that the
    // run can return and report.
    if (isPublishing())
        cmdCancelClicked();
    else
        QDialog::reject();
}

void PublishDialog::cmdCancelClicked()
{
    // The flag is set even when no server exists yet, so the progress hook still stops the run at
    // its next call.
    m_cancelled = true;
    if (m_server)
        m_server->cancel();
}

void PublishDialog::tell(MessageIcon icon, const QString& text)
{
    MessageRequest request;
    request.title = windowTitle();
    request.text = text;
    request.icon = icon;
    m_services.dialogs.message(request);
}

bool PublishDialog::keepAccount(const QString& url, const QString& user, bool passwordTyped)
{
    // A non-empty refusal stops the publish before anything is saved in the settings.
    if (const QString refused = DavCalendarServer::refusal(QUrl(url, QUrl::StrictMode)); !refused.isEmpty()) {
        tell(MessageIcon::Exclamation, tr("The list cannot be published there: %1.").arg(refused));
        return false;
    }
    // An empty user name needs no password; a named user with an empty password field stops here.
    if (!user.isEmpty() && !passwordTyped) {
        tell(MessageIcon::Exclamation, tr("Type the password of %1.").arg(user));
        return false;
    }
    // The saved account is read before setPublishAccount overwrites it, so that its password can
    // still be forgotten below.
    const QString savedUrl = PublishSettings::publishUrl();
    const QString savedUser = PublishSettings::publishUser();
    if (QString error; !PublishSettings::setPublishAccount(url, user, &error)) {
        tell(MessageIcon::Critical, tr("The collection cannot be kept in the settings: %1").arg(error));
        return false;
    }
    // A password to remember is kept once the server has taken it (remember()), so that a mistyped one
    // never is.
    if (chkRemember->isChecked() && !user.isEmpty())
        return true;
    // Unchecked, nothing remembered stays behind: neither for the account in the fields nor for the one
    // saved before they were changed.
    QString error = m_secrets.forget(url, user);
    // For example, with "alice" saved and "bob" in the fields, bob's password is forgotten first,
    // then alice's. The second forget runs only if the first succeeded, so error keeps the first
    // failure.
    if (error.isEmpty() && !savedUser.isEmpty() && (savedUrl != url || savedUser != user))
        error = m_secrets.forget(savedUrl, savedUser);
    // A keyring that cannot be reached is worth a word only when it held the password before.
    if (!error.isEmpty() && m_remembered)
        tell(MessageIcon::Exclamation, tr("The remembered password cannot be forgotten: %1.").arg(error));
    else
        m_remembered = false;
    return true;
}

void PublishDialog::remember(const QString& url, const QString& user, const QString& password)
{
    // Only a remembered password is kept, and only where passwords belong.
    const QString error = m_secrets.write(url, user, password);
    if (!error.isEmpty()) {
        tell(MessageIcon::Exclamation,
            //: %1 why
            tr("The password cannot be remembered: %1.\n\nType the password again next time.").arg(error));
    }
    // After a successful write, m_remembered makes a later failure to forget worth reporting.
    m_remembered = error.isEmpty();
}

void PublishDialog::cmdPublishClicked()
{
    // Only the URL is trimmed; the user name and password go exactly as typed.
    const QString url = txtUrl->text().trimmed();
    const QString user = txtUser->text();
    const QString password = txtPassword->text();
    if (!keepAccount(url, user, !password.isEmpty()))
        return;

    const PublishRun::Target target = PublishRun::fromFields(url, user, password);
    const QString shown = PublishRun::shown(target);
    PublishRun::Hooks hooks;
    hooks.makeServer = m_makeServer;
    hooks.serving = [this, &shown](ICalendarServer* server) {
        if (server) {
            m_cancelled = false;
            prgPublish->setRange(0, 0); // busy until the inventory says how many writes there are
            lblStatus->setText(tr("Publishing to %1…").arg(shown));
        }
        // A server disables the fields and enables Cancel; a null server restores the idle state.
        setPublishing(server);
    };
    hooks.progress = [this](int done, int total) {
        // qMax keeps the range non-empty: a total of 0 gives 0..1 rather than 0..0, which would
        // bring back the busy indicator.
        prgPublish->setRange(0, qMax(total, 1));
        prgPublish->setValue(done);
        // A server that answers at once never waits on an event loop: Cancel is heard here too.
        QCoreApplication::processEvents();
        // Returning false tells the run to stop after this step.
        return !m_cancelled;
    };
    // m_rows writes the edit being typed first, so that what is shown is what goes.
    const PublishRun::Outcome outcome = PublishRun::run(target, m_rows, m_services.clock.now().toUTC(), hooks);
    // Only these two stops end before any server result exists; None goes on to report the result.
    switch (outcome.stop) {
    case PublishRun::Stop::ListUnreadable:
        tell(MessageIcon::Critical, tr("The occasion list cannot be published: %1").arg(outcome.reason));
        return;
    case PublishRun::Stop::NoStateFolder:
        tell(MessageIcon::Critical,
            tr("There is no state folder to keep the publish's record in: neither HOME nor "
               "XDG_STATE_HOME names a folder."));
        return;
    case PublishRun::Stop::None:
        break;
    }
    const Publisher::Result& result = outcome.result;
    // The bar returns to 0..1: full on success, empty on a failure or a cancel.
    prgPublish->setRange(0, 1);
    prgPublish->setValue(result.ok ? 1 : 0);

    if (result.ok) {
        lblStatus->setText(tr("Published: %1.").arg(result.message));
        tell(MessageIcon::Information, tr("The list was published to %1: %2.").arg(shown, result.message));
    } else if (m_cancelled) {
        lblStatus->setText(tr("Cancelled."));
        tell(MessageIcon::Information,
            tr("Publishing to %1 was cancelled after %2 added and %3 removed. Publish again to "
               "finish: the next publish goes on from there.")
                .arg(shown)
                .arg(result.created)
                .arg(result.deleted));
    } else {
        lblStatus->setText(tr("Not published."));
        tell(MessageIcon::Critical,
            tr("The list could not be published to %1: %2.\n\nThe occasion list is unchanged.")
                .arg(shown, result.message));
    }
    // The password is kept whenever the server accepted it, even if the publish then failed or was
    // cancelled.
    if (chkRemember->isChecked() && !user.isEmpty() && outcome.accepted)
        remember(url, user, password);
}

void PublishDialog::setPublishing(ICalendarServer* server)
{
    m_server = server;
    // While running, the fields and Close are disabled, leaving Cancel and Escape as the only ways
    // to stop.
    const bool idle = server == nullptr;
    for (QWidget* control :
        std::initializer_list<QWidget*> { txtUrl, txtUser, txtPassword, chkRemember, cmdPublish, cmdClose })
        control->setEnabled(idle);
    cmdCancel->setEnabled(!idle);
    if (!idle)
        cmdCancel->setFocus();
}

// An empty factory leaves the server choice to PublishRun; exec blocks until the window closes,
// and the dialog is destroyed on return.
void QtPublishWindow::showPublish(QWidget* parent, const PublishRows& rows)
{
    PublishDialog dialog(m_services, m_secrets, {}, rows, parent);
    dialog.exec();
}
