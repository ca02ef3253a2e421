// The folder list's real widget on the made-up file system: a double click on an entry opens
// its folder, whatever bytes the folder's name holds.
#include "qt/view/folder_list_widget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "made_up_system.h"

namespace {

// The entry of LIST that shows NAME, indented as it is; none when there is none.
QListWidgetItem* entryNamed(const QListWidget& list, const std::string& name) {
  for (int row = 0; row < list.count(); ++row) {
    if (list.item(row)->text().trimmed() == QString::fromStdString(name)) return list.item(row);
  }
  return nullptr;
}

// Presses, releases, presses again and releases the left button in the middle of ITEM, as the
// window system delivers a double click.
void doubleClick(QListWidget& list, QListWidgetItem* item) {
  const QPoint at = list.visualItemRect(item).center();
  const QPoint global = list.viewport()->mapToGlobal(at);
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                            QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
    const bool down = type != QEvent::MouseButtonRelease;
    QMouseEvent event(type, at, global, Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &event);
  }
}

class FolderListWidget : public ::testing::Test, protected made_up::MadeUpProgram {
 protected:
  int argc_ = 1;
  char name_[11] = "unit_tests";
  char* argv_[2] = {name_, nullptr};
  QApplication application_{argc_, argv_};
};

TEST_F(FolderListWidget, DoubleClickOpensTheFolderWhateverBytesItsNameHolds) {
  const std::vector<std::string> names = {"plain", "bad\xff", "caf\xc3\xa9", "cut\xc3",
                                          "latin\xe9"};
  for (const std::string& name : names) files.folders.insert("/icons/" + name);
  files.subfolderNames["/icons"] = names;
  start();
  qt::FolderListWidget list(control("Dir1"), files, nullptr);
  list.resize(300, 400);
  list.show();
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    control("Dir1").setPath("/icons");
    list.sync();
    QListWidgetItem* entry = entryNamed(list, name);
    ASSERT_NE(entry, nullptr);
    doubleClick(list, entry);
    EXPECT_EQ(control("Dir1").path(), "/icons/" + name);
  }
}

}  // namespace
