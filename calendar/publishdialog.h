#pragma once

#include "publishrun.h"
#include "publishwindow.h"
#include "services.h"

#include <QDialog>
#include <memory>

class ISecretStore;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// The collection's URL, the user name and password, "Remember password", and Publish Now with its
// progress and Cancel. The URL and user name go to the settings; the password only to the keyring, and
// only while "Remember password" is checked. Publish Now follows the one recipe of a publish
// (PublishRun) with the fields, the bar and Cancel, and the server `makeServer` makes (the real one when
// none is given).
//
// A publish runs on the GUI thread: each request waits on an event loop of its own, so the window
// keeps painting and Cancel is clicked while the server is asked; Cancel ends the request under way and
// the publish stops there, its record in the state folder saying what the server then holds. (A worker
// thread would need the engine and its network manager moved there for nothing: the wait is all I/O.)
class PublishDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PublishDialog)

public:
    PublishDialog(Services& services,
        ISecretStore& secrets,
        PublishRun::ServerFactory makeServer,
        PublishRows rows,
        QWidget* parent = nullptr);

    bool isPublishing() const { return m_server != nullptr; }

protected:
    // Escape and the title bar's close button cancel a publish under way, and close the window only after.
    void reject() override;

private:
    void cmdPublishClicked();
    void cmdCancelClicked();
    // False with a message shown when the publish may not start: else the settings are kept, and the
    // remembered password forgotten when "Remember password" is unchecked.
    bool keepAccount(const QString& url, const QString& user, bool passwordTyped);
    // Keeps the password in the keyring, once the server has taken it.
    void remember(const QString& url, const QString& user, const QString& password);
    void setPublishing(ICalendarServer* server);
    void tell(MessageIcon icon, const QString& text);

    Services& m_services;
    ISecretStore& m_secrets;
    PublishRun::ServerFactory m_makeServer;
    PublishRows m_rows;
    ICalendarServer* m_server = nullptr; //!< while publishing
    bool m_cancelled = false;
    bool m_remembered = false; //!< the keyring held the password when the window opened

    QLineEdit* txtUrl = nullptr;
    QLineEdit* txtUser = nullptr;
    QLineEdit* txtPassword = nullptr;
    QCheckBox* chkRemember = nullptr;
    QLabel* lblStatus = nullptr;
    QProgressBar* prgPublish = nullptr;
    QPushButton* cmdPublish = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdClose = nullptr;
};

// The real window, publishing with Qt Network.
class QtPublishWindow final : public IPublishWindow
{
public:
    QtPublishWindow(Services& services, ISecretStore& secrets)
        : m_services(services)
        , m_secrets(secrets)
    {
    }
    void showPublish(QWidget* parent, const PublishRows& rows) override;

private:
    Services& m_services;
    ISecretStore& m_secrets;
};
