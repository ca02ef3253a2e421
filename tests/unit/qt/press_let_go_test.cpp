// A press on a picture button whose mouse-down handler opens a modal window: the modal window
// takes the release, so the view ends the press once the handler has returned, with the mouse
// up that draws the button at rest and no click.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <utility>

#include "made_up_system.h"
#include "qt/view/pixels.h"
#include "qt/view/qt_view.h"

namespace {

class PressLetGo : public ::testing::Test, protected made_up::MadeUpProgram {
 protected:
  // Sends a press or a release of the left button at the centre of CONTROL to its surface.
  void send(QEvent::Type type, const forms::Control& control) {
    QWidget* surface = view_.widgetOf(*control.container());
    const QPoint at = qt::pixelRect(control).center();
    const bool down = type == QEvent::MouseButtonPress;
    QMouseEvent event(type, at, surface->mapToGlobal(at), Qt::LeftButton,
                      down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &event);
  }

  int argc_ = 1;
  char name_[11] = "unit_tests";
  char* argv_[2] = {name_, nullptr};
  QApplication application_{argc_, argv_};
  qt::QtView view_{runtime};
};

TEST_F(PressLetGo, AModalWindowOpenedByAMouseDownEndsThePressWithoutAClick) {
  runtime.attach(&view_);
  start();
  forms::Control& button = control("setImg");
  std::vector<std::string> log;
  bool opensModal = true;
  button.onMouseDown = [this, &log, &opensModal,
                        down = button.onMouseDown](const forms::MouseEvent& event) {
    down(event);
    log.push_back("down");
    if (!std::exchange(opensModal, false)) return;
    QTimer::singleShot(0, [this] { runtime.close("SetForm"); });
    program.SetForm().form.showModal();
    log.push_back("modal window closed");
  };
  button.onMouseUp = [&log, up = button.onMouseUp](const forms::MouseEvent& event) {
    up(event);
    log.push_back("up");
  };
  button.onClick = [&log] { log.push_back("click"); };
  send(QEvent::MouseButtonPress, button);
  EXPECT_EQ(log, (std::vector<std::string>{"down", "modal window closed", "up"}));
  EXPECT_TRUE(button.picture() == control("setImgUp").picture()) << "drawn at rest";
  send(QEvent::MouseButtonRelease, button);
  EXPECT_EQ(log.size(), 3u) << "the release after it clicks nothing";
  send(QEvent::MouseButtonPress, button);
  send(QEvent::MouseButtonRelease, button);
  EXPECT_EQ(log, (std::vector<std::string>{"down", "modal window closed", "up", "down", "up",
                                           "click"}))
      << "the next press and release click";
}

}  // namespace
