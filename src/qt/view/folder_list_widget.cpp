#include "qt/view/folder_list_widget.h"

#include <QFocusEvent>
#include <QPainter>

#include "forms/user_actions.h"
#include "platform/system/filesystem.h"

namespace qt {

namespace {

// The folders from the root down to FOLDER: "/", "/home", "/home/ann".
std::vector<std::string> foldersDownTo(const std::string& folder) {
  std::vector<std::string> chain{"/"};
  // The search starts at 1 to pass the root's own slash. "/home/ann" has its next slash at 5,
  // which gives "/home", and then none, which gives the whole path. For "/" the only part has size
  // 1 and is skipped, so the root is not listed twice.
  for (std::size_t slash = folder.find('/', 1); ; slash = folder.find('/', slash + 1)) {
    std::string part = folder.substr(0, slash);
    if (part.size() > 1) chain.push_back(part);
    if (slash == std::string::npos) break;
  }
  return chain;
}

std::string lastName(const std::string& folder) {
  return folder == "/" ? folder : folder.substr(folder.rfind('/') + 1);
}

}  // namespace

FolderListWidget::FolderListWidget(forms::Control& control, platform::FileSystem& files,
                                   QWidget* parent)
    : QListWidget(parent), control_(control), files_(files) {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Every row is one line of the same font, so the first row's size is every row's: laying out
  // a folder of many subfolders then measures one row, not each.
  setUniformItemSizes(true);
  connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    if (!detached_) open(item->data(Qt::UserRole).toByteArray().toStdString());
  });
}

void FolderListWidget::sync() {
  const std::string& folder = control_.path();
  if (folder == shown_) return;
  shown_ = folder;
  clear();
  std::vector<std::string> chain = foldersDownTo(folder);
  int depth = 0;
  auto add = [this](const std::string& path, const std::string& name, int indent) {
    auto* item = new QListWidgetItem(QString(indent * 2, ' ') + QString::fromStdString(name));
    // A screen reader reads the name, not the spaces that indent it.
    item->setData(Qt::AccessibleTextRole, QString::fromStdString(name));
    // The path's own bytes: a name that is not UTF-8 would not come back from a QString.
    item->setData(Qt::UserRole, QByteArray::fromStdString(path));
    addItem(item);
    return item;
  };
  QListWidgetItem* open = nullptr;
  for (const std::string& path : chain) open = add(path, lastName(path), depth++);
  std::string prefix = folder == "/" ? "/" : folder + "/";
  for (const std::string& name : files_.subfolders(folder)) add(prefix + name, name, depth);
  setCurrentItem(open);
}

void FolderListWidget::setKeyboardFocus(bool on) {
  if (keyboardFocus_ == on) return;
  keyboardFocus_ = on;
  viewport()->update();
}

void FolderListWidget::focusInEvent(QFocusEvent* event) {
  QListWidget::focusInEvent(event);
  const Qt::FocusReason reason = event->reason();
  // Focus that comes by a click or with the window's activation brings no frame; the next key
  // does.
  if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) setKeyboardFocus(true);
}

void FolderListWidget::focusOutEvent(QFocusEvent* event) {
  QListWidget::focusOutEvent(event);
  setKeyboardFocus(false);
}

void FolderListWidget::keyPressEvent(QKeyEvent* event) {
  setKeyboardFocus(true);
  QListWidget::keyPressEvent(event);
}

void FolderListWidget::mousePressEvent(QMouseEvent* event) {
  setKeyboardFocus(false);
  QListWidget::mousePressEvent(event);
}

void FolderListWidget::paintEvent(QPaintEvent* event) {
  QListWidget::paintEvent(event);
  QListWidgetItem* current = currentItem();
  if (!keyboardFocus_ || !current) return;
  QPainter painter(viewport());
  painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
  // A one-pixel pen draws one pixel beyond the rectangle's width and height, so the frame is
  // shrunk to stay inside the entry.
  painter.drawRect(visualItemRect(current).adjusted(0, 0, -1, -1));
}

bool FolderListWidget::open(const std::string& path) { return forms::openFolder(control_, path); }

}  // namespace qt
