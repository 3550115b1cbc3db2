/*
 * Shows a picture control, or a picture button, on a Canvas: the decoded image is pushed into the
 * canvas, while the drawing list stays in the model and is fetched through a callback, so a
 * drawing change needs only a repaint.
 */
#include "ui/wx/canvas.h"
#include "ui/wx/control_peer.h"
#include "ui/wx/image.h"

namespace ui::wx {

namespace {

class PictureBoxPeer : public ControlPeer {
public:
  PictureBoxPeer(PictureBox& picture, Canvas* canvas)
      : ControlPeer(picture, canvas), picture_(picture), canvas_(canvas) {}

  void update(Aspect aspect) override {
    if (aspect == Aspect::Image)
      canvas_->setPicture(decodeImage(picture_.image()));
    else if (aspect == Aspect::Drawing)
      canvas_->repaint();
    else if (aspect != Aspect::Caption)
      ControlPeer::update(aspect);
  }

private:
  PictureBox& picture_;
  Canvas* canvas_;
};

} // namespace

std::unique_ptr<ControlPeer> makePictureBoxPeer(PictureBox& picture, wxWindow* parent, const Lifetime& lifetime) {
  auto* canvas = new Canvas(parent, designedPosition(picture), designedSize(picture), lifetime,
                            [&picture]() -> const DrawList& { return picture.drawing(); });
  // The first image is set here, since update decodes one only when told that it changed.
  canvas->setPicture(decodeImage(picture.image()));
  canvas->reportTo(picture);
  if (picture.kind() == ControlKind::PictureButton)
    bindWhileAlive(*canvas, wxEVT_LEFT_UP, lifetime, [&picture, canvas](wxMouseEvent& event) {
      event.Skip();
      // A button released outside the canvas is no click: on a canvas 80 wide, x = 79 counts and x
      // = 80 does not.
      if (wxRect(canvas->GetClientSize()).Contains(event.GetPosition())) picture.click();
    });
  applyCommonState(picture, *canvas);
  return std::make_unique<PictureBoxPeer>(picture, canvas);
}

} // namespace ui::wx
