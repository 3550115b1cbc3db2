/*
 * Picks an installed font face for a design's face name and applies a text style to a widget. A
 * face that cannot be found comes back empty, and the widget then keeps its own face.
 */
#include "ui/wx/fonts.h"

#include "ui/wx/text.h"

#include <algorithm>
#include <vector>
#include <wx/font.h>
#include <wx/fontenum.h>

namespace ui::wx {

wxString installedFace(const std::string& face) {
  // SimSun's own names (the first four), then the Ming faces of fonts-arphic-uming and fonts-noto-cjk.
  static const std::vector<std::string> kSong = {"宋体", "SimSun", "新宋体", "NSimSun", "AR PL UMing CN", "Noto Serif CJK SC"};
  if (face.empty()) return {};
  // The 4 must match the number of SimSun names at the head of kSong. Asking for one of them tries
  // the whole list from its start.
  const bool song = std::find(kSong.begin(), kSong.begin() + 4, face) != kSong.begin() + 4;
  for (const std::string& candidate : song ? kSong : std::vector<std::string>{face})
    if (wxFontEnumerator::IsValidFacename(toWx(candidate))) return toWx(candidate);
  return {};
}

void applyTextStyle(const TextStyle& style, wxWindow& widget) {
  if (style.face.empty() && style.pointSize <= 0 && style.pixelHeight <= 0 && !style.bold) return;
  wxFont font = widget.GetFont();
  if (const wxString face = installedFace(style.face); !face.empty()) font.SetFaceName(face);
  // A pixel height wins over a point size when both are given.
  if (style.pixelHeight > 0)
    font.SetPixelSize(wxSize(0, style.pixelHeight));
  else if (style.pointSize > 0)
    font.SetPointSize(style.pointSize);
  if (style.bold) font.MakeBold();
  widget.SetFont(font);
}

} // namespace ui::wx
