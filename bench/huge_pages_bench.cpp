// Pictures that claim to be huge: pages of twelve 4096 x 4096 pictures named .ico (plain PNG,
// JPEG, GIF, interlaced PNG, run-length bitmap), and an icon whose 256 x 256 PNG image goes on
// for 2 GB of image data past its last row, each shown, selected, zoomed nine times and shown
// again by turning the page (huge_page_probe), beside a page of twelve ordinary icons: the
// start on the folder to the first window drawn with its page, the page shown again, the
// slowest of the other steps and the peak memory, each in a process of its own.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <list>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "child_run.h"
#include "report.h"
#include "sample_folders.h"
#include "sample_icons.h"
#include "timing.h"
#include "unit/gif_fixtures.h"
#include "unit/png_fixtures.h"

namespace {

struct Probe {
  double firstWindowMs = 0;
  double pageAgainMs = 0;
  double slowestMs = 0;
  std::int64_t peakKb = 0;
};

Probe probe(const std::string& folder) {
  std::istringstream line(bench::runBeside("huge_page_probe", {folder}).firstLine);
  Probe result;
  line >> result.firstWindowMs >> result.pageAgainMs >> result.slowestMs >> result.peakKb;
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
  std::vector<std::int64_t> firstWindowUs, pageAgainUs, slowestUs, peakKb;
  void add(const Probe& probe) {
    firstWindowUs.push_back(static_cast<std::int64_t>(probe.firstWindowMs * 1000));
    pageAgainUs.push_back(static_cast<std::int64_t>(probe.pageAgainMs * 1000));
    slowestUs.push_back(static_cast<std::int64_t>(probe.slowestMs * 1000));
    peakKb.push_back(probe.peakKb);
  }
};

void compare(const std::string& name, const std::vector<std::int64_t>& baseline,
             const std::vector<std::int64_t>& program, double scale, const char* unit,
             double aim) {
  bench::printComparison({name, "twelve icons", bench::median(baseline) / scale,
                          bench::median(program) / scale, unit, true, aim});
}

// A page of huge pictures shows within a second, and again as fast as the icons' page does
// (a few ms more), in at most 64 MB more. A folder of fewer than twelve has no page to turn.
void report(const std::string& name, const Runs& baseline, const Runs& program, bool turns) {
  compare(name + " first window", baseline.firstWindowUs, program.firstWindowUs, 1000, "ms",
          1000.0);
  if (turns) {
    compare(name + " page again", baseline.pageAgainUs, program.pageAgainUs, 1000, "ms", 10.0);
  }
  compare(name + " slowest other step", baseline.slowestUs, program.slowestUs, 1000, "ms", 1000.0);
  compare(name + " peak memory", baseline.peakKb, program.peakKb, 1024, "MB", 64.0);
}

struct Case {
  std::string name;
  int pictures = 12;
  bench::TemporaryFolder folder;
  Runs runs;
};

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 5;
  namespace huge = png_fixtures::huge;
  Case icons{"icons"};
  fill(icons.folder.path(), bench::multiSizeIcon(), 12);
  std::list<Case> cases;
  const auto add = [&cases](const std::string& name, const std::string& bytes, int count) {
    fill(cases.emplace_back(name, count).folder.path(), bytes, count);
  };
  add("4096 PNG page", huge::plain(0xFF336699), 12);
  add("4096 JPEG page", hugeJpeg(), 12);
  add("4096 GIF page", gif_fixtures::huge(), 12);
  add("4096 interlaced PNG page", huge::interlaced(0xFF336699), 12);
  add("4096 run-length bitmap page", huge::runLengthBitmap(), 12);
  add("endless PNG icon", huge::endlessIcon(std::uint64_t{2} << 30), 1);
  // Files changed within the last two seconds are read again each time they are shown, however
  // alike they look: the page shown again is measured for files that have settled.
  std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  for (int run = 0; run < runs; ++run) {
    icons.runs.add(probe(icons.folder.path()));
    for (Case& each : cases) each.runs.add(probe(each.folder.path()));
  }
  for (const Case& each : cases) report(each.name, icons.runs, each.runs, each.pictures == 12);
}
