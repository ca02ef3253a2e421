/*
 * Paints the graphical controls of one container, or of the form itself when there is no owner,
 * and turns Qt's mouse events into those of the forms library. Painting follows the stacking order
 * and controlAt walks it backwards, so the control drawn last is the first to be offered the
 * mouse. Each mouse event is wrapped in a SurfacePlace and handed to pointer_, which keeps the
 * state between events. Once detached, the surface neither paints nor passes input on.
 */
#include "qt/view/surface.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>

#include "qt/view/colours.h"
#include "qt/view/drag_out.h"
#include "qt/view/forms_events.h"
#include "qt/view/graphical_hits.h"
#include "qt/view/graphical_painting.h"
#include "qt/view/keyboard_cursor.h"
#include "qt/view/picture_drawing.h"
#include "qt/view/pixels.h"
#include "qt/view/slot_tooltip.h"
#include "qt/view/window_fonts.h"

namespace qt {

namespace {

// Packs the modifiers into bits, Shift 1, Control 2 and Alt 4: Shift with Alt gives 5.
int shiftOf(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
         (modifiers & Qt::AltModifier ? 4 : 0);
}

}  // namespace

Surface::Surface(forms::Form& form, forms::Control* owner, QWidget* parent)
    : QWidget(parent), form_(form), owner_(owner) {
  // Without tracking, Qt reports moves only while a button is held.
  setMouseTracking(true);
}

void Surface::paintBackground(QPainter& painter) {
  forms::Colour back = owner_ ? owner_->backColor() : form_.backColor();
  painter.fillRect(rect(), colourOf(back));
  if (owner_ && owner_->picture()) {
    const forms::Picture& picture = *owner_->picture();
    // Drawn at its own size from the top-left corner, not stretched to the owner.
    drawPicture(painter, QRect(0, 0, picture.width, picture.height), picture);
  }
  if (owner_ && owner_->kind() == forms::ControlKind::Frame) {
    QFont font = fontOf(owner_->font());
    // The border starts half a text height down, so that its top line runs through the middle of
    // the caption: at y = 8 for a height of 16.
    int top = QFontMetrics(font).height() / 2;
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(rect().adjusted(0, top, -2, -2));
    // White lines one pixel right of and below the grey ones make the border look etched.
    painter.setPen(Qt::white);
    painter.drawRect(rect().adjusted(1, top + 1, -1, -1));
    QString caption = QString::fromStdString(owner_->caption());
    QRect text = QFontMetrics(font).boundingRect(caption).translated(8, 0);
    text.moveTop(0);
    // Clears the border behind the caption and two pixels to either side, so it has to come after
    // the lines and before the text.
    painter.fillRect(text.adjusted(-2, 0, 2, 0), colourOf(owner_->backColor()));
    painter.setFont(font);
    painter.setPen(colourOf(owner_->foreColor()));
    painter.drawText(text, Qt::AlignLeft | Qt::AlignTop, caption);
  }
  if (owner_ && owner_->borderStyle() == 1) {
    painter.setPen(Qt::black);
    // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle, so it is
    // shrunk by one to stay inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

// A dotted frame one pixel outside the slot, in the gap between the slots.
void Surface::paintKeyboardCursor(QPainter& painter) {
  const forms::Control* slot = cursor_ ? cursor_->framed() : nullptr;
  // A surface frames only slots that lie directly in its own container.
  if (!slot || slot->container() != owner_) return;
  painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
  painter.setBrush(Qt::NoBrush);
  // A slot 32 pixels wide at x = 10 covers 10 to 41; the frame's lines fall on 9 and 42.
  painter.drawRect(pixelRect(*slot).adjusted(-1, -1, 0, 0));
}

void Surface::paintEvent(QPaintEvent*) {
  if (detached_) return;
  QPainter painter(this);
  paintBackground(painter);
  for (forms::Control* control : form_.stacking(owner_)) {
    if (forms::isGraphical(control->kind()) && control->visible()) {
      paintGraphical(painter, *control);
    }
  }
  paintKeyboardCursor(painter);
}

bool Surface::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && !detached_) {
    showToolTip(static_cast<QHelpEvent&>(*event));
    return true;
  }
  return QWidget::event(event);
}

void Surface::showToolTip(const QHelpEvent& event) {
  const forms::Control* control = controlAt(event.pos());
  QString tip;
  // controlAt falls back to the owner, or to null without one, so bare background gets no tip.
  if (control && control != owner_) {
    if (control->gridColumns() > 0 && control->picture()) tip = slotToolTip(control->tag());
    else tip = QString::fromStdString(control->toolTip());
  }
  if (tip.isEmpty()) {
    QToolTip::hideText();
    return;
  }
  // A tip that is not empty implies a control. Given its rectangle, Qt hides the tip when the
  // pointer leaves it.
  QToolTip::showText(event.globalPos(), tip, this, pixelRect(*control));
}

forms::Control* Surface::controlAt(QPoint point) const {
  std::vector<forms::Control*> stack = form_.stacking(owner_);
  for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
    if (forms::isGraphical((*it)->kind()) && hits(**it, point)) return *it;
  }
  return owner_;
}

namespace {

// A pointer event of Qt's on the surface, as the controls on it see it.
class SurfacePlace final : public forms::PointerPlace {
 public:
  SurfacePlace(const Surface& surface, const QMouseEvent& event)
      : surface_(surface), event_(event) {}

  forms::Control* under() const override { return surface_.controlAt(point()); }
  bool over(const forms::Control& control) const override {
    // The owner's own position is relative to its container, but points here are relative to the
    // surface, so the surface's rectangle stands for the owner.
    if (&control == surface_.owner()) return surface_.rect().contains(point());
    return pixelRect(control).contains(point());
  }
  bool outsideWindow() const override { return qt::outsideWindow(surface_, point()); }
  forms::MouseEvent eventFor(const forms::Control& control, int buttons) const override {
    // Handlers get positions relative to the control: a point at 30, 12 over a control at 10, 10
    // becomes 20, 2, then is turned into twips.
    QPoint origin = &control == surface_.owner() ? QPoint(0, 0) : pixelRect(control).topLeft();
    QPoint local = point() - origin;
    return {buttons, shiftOf(event_.modifiers()), local.x() * forms::kTwipsPerPixel,
            local.y() * forms::kTwipsPerPixel};
  }

 private:
  QPoint point() const { return event_.position().toPoint(); }

  // Both are only referred to, so a place must not outlive the handling of its event.
  const Surface& surface_;
  const QMouseEvent& event_;
};

}  // namespace

void Surface::mousePressEvent(QMouseEvent* event) {
  if (detached_) return;
  pointer_.press(SurfacePlace(*this, *event), formsButtons(event->button()));
}

void Surface::mouseMoveEvent(QMouseEvent* event) {
  if (detached_) return;
  // A handler run by move may delete this surface; the guarded pointer then turns null and no drag
  // is started.
  QPointer<Surface> self(this);
  const std::optional<forms::DraggedFile> file = pointer_.move(
      SurfacePlace(*this, *event), formsButtons(event->buttons()), dragOutAllowed());
  if (file && self) dragOut(*self, *file);
}

// On a release, Qt's buttons() holds only those still down, so the last argument is true while
// another button is held.
void Surface::mouseReleaseEvent(QMouseEvent* event) {
  if (detached_) return;
  // The handlers may close the window: nothing of this surface is used after them.
  pointer_.release(SurfacePlace(*this, *event), formsButtons(event->button()),
                   event->buttons() != Qt::NoButton);
}

void Surface::letGo() {
  // The handlers may close the window: nothing of this surface is used after them.
  if (!detached_) pointer_.letGo();
}

// The widget can outlive its form while it waits for deletion; the flag, which is not cleared here
// again, keeps later events away from form_ and owner_.
void Surface::detach() {
  detached_ = true;
  pointer_.forget();
}

// Qt sends the second press of a double click as this event instead of a press, so pointer_ learns
// of it only here.
void Surface::mouseDoubleClickEvent(QMouseEvent* event) {
  if (detached_) return;
  pointer_.doubleClick(SurfacePlace(*this, *event), formsButtons(event->button()));
}

}  // namespace qt
