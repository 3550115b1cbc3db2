/*
 * Reads a text file for the read-aloud window and returns it as UTF-8, or a message that says why
 * it was not taken. The size is checked before anything is read, then the bytes are decoded as
 * UTF-8 if they are valid as such, otherwise as GBK. A result carries either text or a problem,
 * and the other stays empty.
 */
#include "orvanta/tools/read_aloud/text_import.h"

#include "common/gbk.h"

#include <fstream>
#include <iterator>

namespace orvanta {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
    unsigned char lead = byte(0);
    // Size 0 marks a byte that cannot start a character: a stray continuation byte, C0, C1 or
    // anything above F4.
    std::size_t size = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                     : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (size == 0 || at + size > text.size()) return false;
    for (std::size_t k = 1; k < size; ++k)
      if ((byte(k) & 0xC0) != 0x80) return false;
    if (size >= 3) {
      unsigned char second = byte(1);
      // Some leads narrow the range of the second byte: E0 80 80 would be overlong, and ED A0 80
      // the surrogate U+D800.
      if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90) ||
          (lead == 0xF4 && second > 0x8F))
        return false;
    }
    at += size;
  }
  return true;
}

// gbkToUtf8 carries bytes that are not GBK as U+F780..U+F7FF, which are EF 9E xx and EF 9F xx.
bool holdsInvalidGbk(std::string_view utf8) {
  for (std::size_t at = utf8.find('\xEF'); at != std::string_view::npos; at = utf8.find('\xEF', at + 1))
    if (at + 1 < utf8.size() && (utf8[at + 1] == '\x9E' || utf8[at + 1] == '\x9F')) return true;
  return false;
}

} // namespace

std::optional<std::string> decodeText(std::string_view bytes) {
  // Turns away UTF-16 text such as the letter A, which is stored with a zero byte.
  if (bytes.find('\0') != std::string_view::npos) return std::nullopt;
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  // UTF-8 is tried first because its rules are the stricter ones. The GBK bytes D6 D0 fail here,
  // as D0 is no continuation byte, and go on to the conversion.
  if (isUtf8(bytes)) return std::string(bytes);
  std::string text = common::gbkToUtf8(bytes);
  if (holdsInvalidGbk(text)) return std::nullopt;
  return text;
}

ImportedText importTextFile(const std::filesystem::path& file) {
  const std::string name = file.string();
  std::error_code error;
  std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) return {"", "无法读取这个文件，没有导入：\r\n" + name};
  if (size > kMaxImportBytes) return {"", "文件太大，没有导入（最多 4 MB）：\r\n" + name};
  if (size == 0) return {"", "这个文件是空的，没有导入：\r\n" + name};
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return {"", "无法读取这个文件，没有导入：\r\n" + name};
  // Checked again on what was read, as the file may have grown since its size was taken.
  if (bytes.size() > kMaxImportBytes) return {"", "文件太大，没有导入（最多 4 MB）：\r\n" + name};
  auto text = decodeText(bytes);
  if (!text) return {"", "这个文件不是 GBK 或 UTF-8 编码的文字，没有导入：\r\n" + name};
  // Catches a file that holds just the byte order mark: three bytes long, but empty once decoded.
  if (text->empty()) return {"", "这个文件是空的，没有导入：\r\n" + name};
  return {std::move(*text), ""};
}

} // namespace orvanta
