// A bare Qt Widgets window: the yardstick (timed by probe_hook.cpp).
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget w;
    w.resize(640, 480);
    w.setWindowTitle(QStringLiteral("Ostral5"));
    w.show();
    return app.exec();
}
