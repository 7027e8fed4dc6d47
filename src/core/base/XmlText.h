// XmlText: the text of elements and attributes in the XML files the game writes itself and reads back
// (the settings file "UserInfo.config", the resource map "ResPath.map"): one escaping and one decoding,
// so that whatever a reader accepts, the writer writes in a form that reads back the same.
//
// - Escaping: "&", "<", ">", "'" and '"' as the five named references; a text of white space only as
//   character references throughout (an XML reader keeps no element text of white space only); a zero
//   byte, which XML cannot hold, is left out. Every other byte stands as it is.
// - Decoding, of the raw text a parser left undecoded: the five named references and character
//   references ("&#65;", "&#x41;"), the latter as UTF-8. A malformed character reference ("&#;",
//   "&#x;", no ";") or one naming no XML character (zero, a surrogate, beyond U+10FFFF) makes the text
//   unreadable: a zero byte read from a file would write back as nothing, or cut the text short. Any
//   other "&" stays as it stands (the escaping writes it as "&amp;", so it reads back the same).
// Any thread; no state.
#pragma once

#include <string>
#include <string_view>

class XmlText {
public:
    static void appendEscaped(std::string& out, std::string_view text);
    static std::string escaped(std::string_view text);
    // The decoded text into out; false (out unspecified) when a character reference does not read.
    static bool decode(std::string_view text, std::string& out);
};
