#include "ui/wx/image.h"

#include <wx/log.h>
#include <wx/mstream.h>

namespace ui::wx {

wxImage decodeImage(const std::string& bytes) {
  if (bytes.empty()) return {};
  wxLogNull quiet; // a broken picture shows nothing; no message box about it
  wxMemoryInputStream stream(bytes.data(), bytes.size());
  wxImage image;
  image.LoadFile(stream, wxBITMAP_TYPE_ANY);
  return image;
}

wxIcon decodeIcon(const std::string& bytes) {
  wxImage image = decodeImage(bytes);
  wxIcon icon;
  if (image.IsOk()) icon.CopyFromBitmap(wxBitmap(image));
  return icon;
}

} // namespace ui::wx
