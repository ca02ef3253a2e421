// Pictures that claim to be huge: a page of twelve plain 4096 x 4096 PNG files named .ico, the
// same of JPEG files, and an icon whose 256 x 256 PNG image goes on for 2 GB of image data past
// its last row, each shown, selected and zoomed nine times (huge_page_probe), beside a page of
// twelve ordinary icons: the slowest step, and the peak memory, each in a process of its own.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "child_run.h"
#include "report.h"
#include "sample_folders.h"
#include "sample_icons.h"
#include "timing.h"
#include "unit/png_fixtures.h"

namespace {

struct Probe {
  double slowestMs = 0;
  std::int64_t peakKb = 0;
};

Probe probe(const std::string& folder) {
  std::istringstream line(bench::runBeside("huge_page_probe", {folder}).firstLine);
  Probe result;
  line >> result.slowestMs >> result.peakKb;
  return result;
}

// A 4096 x 4096 JPEG of a gradient.
std::string hugeJpeg() {
  QImage image(4096, 4096, QImage::Format_RGB32);
  QPainter painter(&image);
  QLinearGradient gradient(0, 0, 4096, 4096);
  gradient.setColorAt(0, Qt::blue);
  gradient.setColorAt(1, Qt::yellow);
  painter.fillRect(image.rect(), gradient);
  painter.end();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPEG");
  return bytes.toStdString();
}

void fill(const std::string& folder, const std::string& bytes, int count) {
  for (int k = 1; k <= count; ++k) {
    bench::writeFile(folder + "/picture" + std::to_string(k) + ".ico", bytes);
  }
}

struct Runs {
  std::vector<std::int64_t> slowestUs, peakKb;
  void add(const Probe& probe) {
    slowestUs.push_back(static_cast<std::int64_t>(probe.slowestMs * 1000));
    peakKb.push_back(probe.peakKb);
  }
};

void report(const std::string& name, const Runs& baseline, const Runs& program) {
  bench::printComparison({name + " slowest step", "twelve icons", bench::median(baseline.slowestUs) / 1000,
                          bench::median(program.slowestUs) / 1000, "ms", true, 1000.0});
  bench::printComparison({name + " peak memory", "twelve icons", bench::median(baseline.peakKb) / 1024,
                          bench::median(program.peakKb) / 1024, "MB", true, 30.0});
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 5;
  bench::TemporaryFolder icons, plain, jpeg, endless;
  fill(icons.path(), bench::multiSizeIcon(), 12);
  fill(plain.path(), png_fixtures::huge::plain(0xFF336699), 12);
  fill(jpeg.path(), hugeJpeg(), 12);
  fill(endless.path(), png_fixtures::huge::endlessIcon(std::uint64_t{2} << 30), 1);
  Runs iconRuns, plainRuns, jpegRuns, endlessRuns;
  for (int run = 0; run < runs; ++run) {
    iconRuns.add(probe(icons.path()));
    plainRuns.add(probe(plain.path()));
    jpegRuns.add(probe(jpeg.path()));
    endlessRuns.add(probe(endless.path()));
  }
  report("4096 PNG page", iconRuns, plainRuns);
  report("4096 JPEG page", iconRuns, jpegRuns);
  report("endless PNG icon", iconRuns, endlessRuns);
}
