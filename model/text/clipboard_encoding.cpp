// The UTF-8 check of the clipboard's bytes and the Windows-1251 code page in UTF-8.
#include "model/text/clipboard_encoding.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace model {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr unsigned char kAscii = 0x80;
constexpr unsigned char kFirstLetter = 0xC0;  // А; 0xC0..0xFF are А..я in order
constexpr char16_t kLetterA = u'\u0410';

// Windows-1251's bytes 0x80..0xBF. 0x98 is unassigned and is given U+0098, as browsers give it.
constexpr std::array<char16_t, kFirstLetter - kAscii> kUpperHalf = {
    u'\u0402', u'\u0403', u'\u201A', u'\u0453', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u20AC', u'\u2030', u'\u0409', u'\u2039', u'\u040A', u'\u040C', u'\u040B', u'\u040F',
    u'\u0452', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u0098', u'\u2122', u'\u0459', u'\u203A', u'\u045A', u'\u045C', u'\u045B', u'\u045F',
    u'\u00A0', u'\u040E', u'\u045E', u'\u0408', u'\u00A4', u'\u0490', u'\u00A6', u'\u00A7',
    u'\u0401', u'\u00A9', u'\u0404', u'\u00AB', u'\u00AC', u'\u00AD', u'\u00AE', u'\u0407',
    u'\u00B0', u'\u00B1', u'\u0406', u'\u0456', u'\u0491', u'\u00B5', u'\u00B6', u'\u00B7',
    u'\u0451', u'\u2116', u'\u0454', u'\u00BB', u'\u0458', u'\u0405', u'\u0455', u'\u0457',
};

// The bytes that may follow a lead byte, as Unicode's table of well-formed UTF-8 has them: the
// second byte's range depends on the first (no overlong form, no surrogate, nothing past
// U+10FFFF), every later one is 0x80..0xBF.
struct TLead {
  unsigned char first;
  unsigned char last;
  unsigned char secondLow;
  unsigned char secondHigh;
  std::size_t length;
};

constexpr std::array kLeads = {
    TLead{0xC2, 0xDF, 0x80, 0xBF, 2}, TLead{0xE0, 0xE0, 0xA0, 0xBF, 3},
    TLead{0xE1, 0xEC, 0x80, 0xBF, 3}, TLead{0xED, 0xED, 0x80, 0x9F, 3},
    TLead{0xEE, 0xEF, 0x80, 0xBF, 3}, TLead{0xF0, 0xF0, 0x90, 0xBF, 4},
    TLead{0xF1, 0xF3, 0x80, 0xBF, 4}, TLead{0xF4, 0xF4, 0x80, 0x8F, 4},
};

constexpr unsigned char kContinuationLow = 0x80;
constexpr unsigned char kContinuationHigh = 0xBF;

// The length of the well-formed sequence at `at`, or 0.
std::size_t SequenceAt(std::string_view bytes, std::size_t at) {
  const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(bytes[index]); };
  if (byte(at) < kAscii) return 1;
  for (const TLead& lead : kLeads) {
    if (byte(at) < lead.first || byte(at) > lead.last) continue;
    if (bytes.size() - at < lead.length) return 0;
    if (byte(at + 1) < lead.secondLow || byte(at + 1) > lead.secondHigh) return 0;
    for (std::size_t next = 2; next < lead.length; ++next) {
      if (byte(at + next) < kContinuationLow || byte(at + next) > kContinuationHigh) return 0;
    }
    return lead.length;
  }
  return 0;
}

bool IsUtf8(std::string_view bytes) {
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t length = SequenceAt(bytes, at);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

// Every character of the code page lies below U+0800 or in U+2000..U+21FF: two or three bytes.
void AppendUtf8(std::string& text, char16_t code) {
  constexpr unsigned kTwoByteLimit = 0x800;
  constexpr unsigned kSixBits = 0x3F;
  if (code < kTwoByteLimit) {
    text += static_cast<char>(0xC0U | (code >> 6U));
  } else {
    text += static_cast<char>(0xE0U | (code >> 12U));
    text += static_cast<char>(0x80U | ((code >> 6U) & kSixBits));
  }
  text += static_cast<char>(0x80U | (code & kSixBits));
}

std::string FromWindows1251(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < kAscii) {
      text += c;
    } else if (byte < kFirstLetter) {
      AppendUtf8(text, kUpperHalf.at(byte - kAscii));
    } else {
      AppendUtf8(text, static_cast<char16_t>(kLetterA + (byte - kFirstLetter)));
    }
  }
  return text;
}

}  // namespace

TClipboardText DecodeClipboardBytes(std::string_view bytes) {
  if (IsUtf8(bytes)) {
    if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
    return {std::string(bytes), false};
  }
  return {FromWindows1251(bytes), true};
}

}  // namespace model
