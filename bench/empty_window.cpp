// The yardstick of the start-up benchmark: a program that shows an empty main window of the
// desktop program's size and ends as soon as the event loop runs.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.resize(790, 522);
  window.show();
  QTimer::singleShot(0, &window, &QWidget::close);
  return application.exec();
}
