// Start of the calendar window over the Zuduza.mdb in the current directory: from main() to the
// window shown with its grid filled and painted. Prints "<milliseconds> <grid rows> <peak RSS KiB>".
#include "frmcalendar.h"
#include "importpreviewdialog.h"
#include "keychainsecretstore.h"
#include "publishdialog.h"
#include "realservices.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <QWindow>
#include <cstdio>
#include <sys/resource.h>

int main(int argc, char* argv[])
{
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    RealServices real;
    Services services = real.services();
    QtImportPreview importPreview;
    KeychainSecretStore secrets;
    QtPublishWindow publishWindow(services, secrets);
    // The start never opens the alarm clock.
    frmCalendar calendar(services, importPreview, publishWindow, [] { return nullptr; });
    calendar.show();
    calendar.openRecordSource();
    // Shown means exposed and painted once, with the first page of rows in the grid.
    while (!calendar.windowHandle() || !calendar.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    calendar.repaint();
    QCoreApplication::processEvents();
    const qint64 elapsed = clock.elapsed();

    auto* grid = calendar.findChild<QTableView*>(QStringLiteral("MSFlexGrid1"));
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf(
        "%lld %d %ld\n", static_cast<long long>(elapsed), grid ? grid->model()->rowCount() : -1, usage.ru_maxrss);
    return 0;
}
