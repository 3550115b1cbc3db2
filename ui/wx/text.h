#pragma once
// Text between the models (UTF-8, Windows line ends) and wxWidgets.

#include <string>
#include <wx/string.h>

namespace ui::wx {

// Windows line ends become the single line feeds GTK shows.
inline wxString toWx(const std::string& text) {
  wxString converted = wxString::FromUTF8(text);
  converted.Replace("\r\n", "\n");
  return converted;
}

inline std::string fromWx(const wxString& text) { return text.utf8_string(); }

// A multi-line control's text with Windows line ends, as the models keep it.
inline std::string fromWxLines(const wxString& text) {
  wxString converted = text;
  converted.Replace("\n", "\r\n");
  return converted.utf8_string();
}

} // namespace ui::wx
