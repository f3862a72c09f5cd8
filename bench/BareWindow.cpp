// The floor of a launch on this machine: a bare Qt window, maximised, with a two-item menu bar and a painted
// rectangle, and nothing else. bench/launch_time.sh times it beside the game.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>

namespace {

class Table : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(0, 128, 0));
        p.fillRect(QRect(width() / 8, height() / 2, width() / 4, height() / 4), Qt::white);
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu("&Play rate");
    window.menuBar()->addMenu("&Music");
    window.setCentralWidget(new Table);
    window.showMaximized();
    return QApplication::exec();
}
