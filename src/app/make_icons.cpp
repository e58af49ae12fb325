// Renders the application icon (data/icons/zorvanta.svg) into the PNG sizes the icon theme
// wants. Usage: zv_make_icons ICON.svg OUTPUT_FOLDER SIZE...
// Writes OUTPUT_FOLDER/<SIZE>/zorvanta.png for each size.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv) {
  // Without a display the tool falls back to Qt's offscreen platform, so it runs on a headless
  // build machine; a platform set by the caller is left alone.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 4) {
    std::fprintf(stderr, "usage: zv_make_icons ICON.svg OUTPUT_FOLDER SIZE...\n");
    return 2;
  }
  QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
  if (!svg.isValid()) {
    std::fprintf(stderr, "zv_make_icons: %s is not a picture\n", argv[1]);
    return 3;
  }
  // Arguments from the fourth on are sizes; the first one that is not a positive number (toInt
  // gives 0 for text) stops with exit code 2, and sizes already written stay.
  for (int i = 3; i < argc; ++i) {
    const int size = QString::fromLatin1(argv[i]).toInt();
    if (size <= 0) return 2;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    painter.end();
    // The folder takes the size argument as typed, so "48" gives OUTPUT_FOLDER/48/zorvanta.png.
    const QString folder = QString::fromLocal8Bit(argv[2]) + QLatin1Char('/') + argv[i];
    QDir().mkpath(folder);
    if (!image.save(folder + QStringLiteral("/zorvanta.png"))) return 3;
  }
  return 0;
}
