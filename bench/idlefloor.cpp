#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

// The floor for the idle alarm clock: an empty window of the same size with an empty 500 ms timer. With
// --caret, the window also holds one line edit with a short text and the focus, as a time field of the clock
// does: what Qt's own blinking caret costs, which no alarm clock with a focused field can go below.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const bool caret = app.arguments().contains(QStringLiteral("--caret"));
    QWidget window;
    window.setWindowTitle(caret ? QStringLiteral("Idle floor with a caret") : QStringLiteral("Idle floor"));
    window.resize(312, 311);
    window.move(0, 0); // clear of the centred alarm window, which the benchmark clicks into
    QLineEdit field(&window);
    field.setGeometry(10, 60, 60, 22);
    field.setText(QStringLiteral("12:38 PM"));
    field.setVisible(caret);
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [] {});
    timer.start(500);
    window.show();
    return app.exec();
}
