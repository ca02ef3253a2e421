// A real X client for the keystroke test: a window titled "Microsoft Visual Basic" with a text
// field; every change of the text is written to the file named by the first argument.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTimer>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc < 2) return 2;
  const QString output = QString::fromLocal8Bit(argv[1]);
  QLineEdit field;
  field.setWindowTitle("Microsoft Visual Basic");
  field.resize(400, 40);
  QObject::connect(&field, &QLineEdit::textChanged, [&output](const QString& text) {
    QFile file(output);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(text.toUtf8());
  });
  field.show();
  QTimer::singleShot(60000, &application, &QApplication::quit);
  return application.exec();
}
