/*
 * Turns a log entry into one string of coloured markup pieces. Donations are put together directly
 * in line, while other entries look up their LogType2 in the kinds table and append the listed
 * parts in order. T fetches a text by key, safe escapes text and H wraps it in colour and size. A
 * new event that uses the present pieces needs only a new row in the table.
 */
#include "legion/LegionLogLines.h"

#include "config/base/TableRow.h"
#include "legion/model/RevengeModel.h"
#include "resources/LanguageManager.h"

#include <cctype>
#include <vector>

namespace {
constexpr int kName = 45;
constexpr int kPhrase = 28;
constexpr int kValue = 41;

// One piece of an event line.
enum class Piece { Rank, Name, Phrase, Param, ParamKey };
// key must be set for each Phrase, because line builds a string from it and a null pointer is not
// allowed there; other pieces leave it null.
struct Part {
    Piece piece;
    const char* key = nullptr; // the phrase's text key
};
struct Kind {
    int logType2;
    std::vector<Part> parts;
};

// Built on the first call and shared afterwards; logType2 values must stay unique, since line
// keeps the last match.
const std::vector<Kind>& kinds() {
    static const std::vector<Kind> table = {
        {1,
         {{Piece::Rank},
          {Piece::Name},
          {Piece::Phrase, "Will"},
          {Piece::Param},
          {Piece::Phrase, "ExpellLegion"}}},
        {2, {{Piece::Rank}, {Piece::Name}, {Piece::Phrase, "OpenLegion"}, {Piece::Param}}},
        {3, {{Piece::Rank}, {Piece::Name}, {Piece::Phrase, "ParticipateIn"}, {Piece::ParamKey}}},
        {4,
         {{Piece::Rank},
          {Piece::Name},
          {Piece::Phrase, "Approval"},
          {Piece::Param},
          {Piece::Phrase, "AddLegion"}}},
        {5, {{Piece::Name}, {Piece::Phrase, "AddLegion"}}},
        {6, {{Piece::Name}, {Piece::Phrase, "ExitTheLegion"}}},
        {7, {{Piece::Rank}, {Piece::Name}, {Piece::Phrase, "ModifyLegion7"}}},
        {8, {{Piece::Rank}, {Piece::Name}, {Piece::Phrase, "ModifyLegion8"}}},
        {9, {{Piece::Rank}, {Piece::Name}, {Piece::Phrase, "ModifyLegion9"}}},
        {10,
         {{Piece::Rank},
          {Piece::Name},
          {Piece::Phrase, "rejectApp"},
          {Piece::Param},
          {Piece::Phrase, "AddLegion"}}},
    };
    return table;
}

std::string T(const std::string& key) {
    return texts()->getLanguageByKey(key, nullptr, nullptr);
}
std::string H(const std::string& text, int colour, int size) {
    return texts()->getHTMLText(text, colour, size);
}
bool keyLike(const std::string& text) {
    if (text.empty() || text.size() > 32) return false;
    // isalnum is undefined for most negative values, which a plain char can hold for bytes above
    // 127, hence the cast.
    for (char c : text)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}
std::string safe(const std::string& text) {
    return LanguageManager::escapeMarkup(text);
}
} // namespace

int LegionLogLines::leadingInt(const std::string& text) {
    return TableRow::toInt(text);
}

std::string LegionLogLines::line(const RevengeModel& entry, int size) {
    // Escaping goes inside the H call; done afterwards it would break the tags that H adds.
    const std::string name = H(safe(entry.getNickName()), kName, size);
    if (entry.getLogType1() == 1) {
        const int currency = leadingInt(entry.getParam1());
        // Any currency other than 1 and 2, including 0 from text without a number, reads as
        // copper.
        const char* coin = currency == 1   ? "giftTypeGold"
                           : currency == 2 ? "giftTypeJCoin"
                                           : "giftTypeCopper";
        return name + H(T("ToDonation"), kPhrase, size) +
               H(std::to_string(leadingInt(entry.getParam2())), kValue, size) + H(T(coin), kPhrase, size);
    }
    const int rank = entry.getMemberType();
    const std::string rankWord = H(T(rank == 1   ? "colonel"
                                     : rank == 2 ? "deputyColonel"
                                                 : "Member"),
                                   kPhrase, size);
    const Kind* kind = nullptr;
    for (const Kind& k : kinds())
        if (k.logType2 == entry.getLogType2()) kind = &k;
    // An unlisted LogType2 gives the rank word alone.
    if (!kind) return rankWord;
    std::string out;
    for (const Part& part : kind->parts) {
        switch (part.piece) {
        case Piece::Rank:
            out += rankWord;
            break;
        case Piece::Name:
            out += name;
            break;
        case Piece::Phrase:
            out += H(T(part.key), kPhrase, size);
            break;
        case Piece::Param:
            out += H(safe(entry.getParam1()), kValue, size);
            break;
        // "5" looks up "legion5" and shows that text; "a-b" fails keyLike and is shown itself.
        // Both results are escaped.
        case Piece::ParamKey:
            // The parameter names a text of the table; other characters name none and show as they are.
            out += H(safe(keyLike(entry.getParam1()) ? T("legion" + entry.getParam1()) : entry.getParam1()),
                     kValue, size);
            break;
        }
    }
    return out;
}
