/*
 * Turns a file's bytes into UTF-8 text: DecodeToUtf8 drops a leading byte-order mark, returns
 * bytes that IsValidUtf8 accepts unchanged, and sends anything else to the decoder for the legacy
 * code page. Windows-1252 is decoded through a table of its upper bytes; Shift_JIS goes through
 * the Windows conversion calls, through iconv where the system has it, and otherwise falls back to
 * the Windows-1252 decoder. Both decoders write through AppendUtf8.
 */
#include "formats/text_decoding.h"

#include <array>
#include <cstdint>

#if defined(_WIN32)
#include <windows.h>
#elif __has_include(<iconv.h>)
#include <iconv.h>
#include <cerrno>
#define ZV_HAVE_ICONV 1
#endif

namespace zv {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr char32_t kReplacement = 0xFFFD;

// Picks the 1 to 4 byte form by the code point's size. For example, 0xE9 is below 0x800, so it
// becomes 0xC3 (0xC0 | 0xE9 >> 6) followed by 0xA9 (0x80 | 0x29).
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Windows-1252 0x80..0x9F; 0 marks the five undefined bytes.
constexpr std::array<char16_t, 32> kCp1252High{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

std::string DecodeCp1252(std::string_view bytes) {
  std::string out;
  // Reserves a quarter more than the input, because each byte from 0x80 upwards takes two or three
  // bytes in UTF-8.
  out.reserve(bytes.size() + bytes.size() / 4);
  for (char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    // Bytes below 0x80 and from 0xA0 to 0xFF keep their value as the code point; only 0x80 to 0x9F
    // need the table.
    if (b < 0x80 || b >= 0xA0) {
      AppendUtf8(out, b);
    } else {
      const char16_t c = kCp1252High[b - 0x80];
      AppendUtf8(out, c == 0 ? kReplacement : c);
    }
  }
  return out;
}

std::string DecodeShiftJis(std::string_view bytes) {
#if defined(_WIN32)
  // Returns early because a zero length would make the size query below report 0 rather than a
  // size.
  if (bytes.empty()) return {};
  const int wlen =
      MultiByteToWideChar(932, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(wlen), L'\0');
  MultiByteToWideChar(932, 0, bytes.data(), static_cast<int>(bytes.size()), wide.data(), wlen);
  const int ulen = WideCharToMultiByte(CP_UTF8, 0, wide.data(), wlen, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(ulen), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), wlen, out.data(), ulen, nullptr, nullptr);
  return out;
#elif defined(ZV_HAVE_ICONV)
  iconv_t cd = iconv_open("UTF-8", "CP932");
  // Where iconv cannot open CP932, the text is still decoded, just as Windows-1252.
  if (cd == reinterpret_cast<iconv_t>(-1)) return DecodeCp1252(bytes);
  std::string out;
  out.reserve(bytes.size() * 3 / 2 + 16);
  // Copied because iconv takes a non-const input pointer and advances it.
  std::string in(bytes);
  char* inPtr = in.data();
  std::size_t inLeft = in.size();
  std::array<char, 4096> buf{};
  while (inLeft > 0) {
    char* outPtr = buf.data();
    std::size_t outLeft = buf.size();
    // Each call fills at most the 4096-byte buffer; whatever it produced is appended before the
    // error is examined.
    const std::size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    out.append(buf.data(), buf.size() - outLeft);
    if (rc == static_cast<std::size_t>(-1)) {
      // E2BIG only means the buffer was full, so the loop goes on with the remaining input.
      if (errno == E2BIG) continue;
      // An invalid or cut-off sequence: mark it and go on with the next byte.
      AppendUtf8(out, kReplacement);
      ++inPtr;
      --inLeft;
      // Resets the converter's shift state before conversion goes on.
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  iconv_close(cd);
  return out;
#else
  return DecodeCp1252(bytes);
#endif
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  std::size_t i = 0;
  const std::size_t n = bytes.size();
  while (i < n) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    std::size_t len = 0;
    char32_t cp = 0;
    if (b < 0x80) {
      ++i;
      continue;
    } else if ((b & 0xE0) == 0xC0) {
      len = 2;
      cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      len = 3;
      cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
      len = 4;
      cp = b & 0x07;
    } else {
      return false;
    }
    // A sequence cut off by the end of the bytes is invalid.
    if (i + len > n) return false;
    for (std::size_t k = 1; k < len; ++k) {
      const auto c = static_cast<unsigned char>(bytes[i + k]);
      if ((c & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode are not UTF-8.
    if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) ||
        (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
      // For example, C0 80 decodes to 0, which is below 0x80 in a two-byte form, so it is rejected
      // as overlong.
      return false;
    }
    i += len;
  }
  return true;
}

std::string DecodeToUtf8(std::string_view bytes, LegacyEncoding legacy) {
  // The mark is removed before validation, so a file holding only the mark yields an empty string.
  if (bytes.substr(0, kBom.size()) == kBom) bytes.remove_prefix(kBom.size());
  if (IsValidUtf8(bytes)) return std::string(bytes);
  return legacy == LegacyEncoding::ShiftJis ? DecodeShiftJis(bytes) : DecodeCp1252(bytes);
}

}  // namespace zv
