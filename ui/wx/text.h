#pragma once
// Text between the models (UTF-8, Windows line ends) and wxWidgets.

#include <string>
#include <string_view>
#include <wx/string.h>

namespace ui::wx {

// Windows line ends become the single line feeds GTK shows.
inline wxString toWx(const std::string& text) {
  wxString converted = wxString::FromUTF8(text);
  converted.Replace("\r\n", "\n");
  return converted;
}

inline std::string fromWx(const wxString& text) { return text.utf8_string(); }

// The position in the control of the byte at `offset` of the UTF-8 text it shows (the control
// counts characters, and a line break "\r\n" as one).
inline long positionOf(std::string_view text, std::size_t offset) {
  long position = 0;
  for (std::size_t at = 0; at < offset && at < text.size(); ++at) {
    bool continuation = (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
    bool joinedBreak = text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n';
    if (!continuation && !joinedBreak) ++position;
  }
  return position;
}

// A multi-line control's text with Windows line ends, as the models keep it.
inline std::string fromWxLines(const wxString& text) {
  wxString converted = text;
  converted.Replace("\n", "\r\n");
  return converted.utf8_string();
}

} // namespace ui::wx
