// LegionLogLines: the rich-text line of one legion log entry, from a table of log kinds: a contribution
// (LogType1 1: name, "ToDonation", the amount, the currency) or an event by LogType2 (the rank word, the
// name and the kind's phrases and parameter). Names and parameters are escaped before they enter the
// markup; phrases come from the language table. Colours: 45 the name, 28 phrases, 41 values.
#pragma once

#include <string>

class RevengeModel;

namespace LegionLogLines {
std::string line(const RevengeModel& entry, int fontSize);
// The leading decimal integer of a text (0 when it has none), as the log reads amounts.
int leadingInt(const std::string& text);
} // namespace LegionLogLines
