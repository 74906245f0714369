#include <QApplication>
#include <QTimer>
#include <QWidget>

// The floor for the idle alarm clock: an empty window of the same size with an empty 500 ms timer.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Idle floor"));
    window.resize(312, 311);
    window.move(0, 0); // clear of the centred alarm window, which the benchmark clicks into
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [] {});
    timer.start(500);
    window.show();
    return app.exec();
}
