// The start-up baseline: the least a Qt 6 Widgets program does to show a window with one line
// of text, at the size of the menu window (448 by 338 pixels).
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel window("Minimal window");
    window.resize(448, 338);
    window.show();
    return QApplication::exec();
}
