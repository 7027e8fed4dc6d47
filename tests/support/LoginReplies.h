// Helpers of the login suites: the login replies of tests/data/login as engine dictionaries, read with
// the client's own JSON reader, and small edits of them.
#pragma once

#include "engine/Dictionary.h"

#include <string>

namespace logintest {

// The file's text (tests/data/login/NAME.json).
std::string replyText(const std::string& name);
// A new auto-released dictionary of the file (the reply: "flag", "body", "message").
engine::Dictionary* reply(const std::string& name);
engine::Dictionary* body(engine::Dictionary* reply);
engine::Dictionary* child(engine::Dictionary* d, const char* key);
// Sets d[key] to an engine text.
void setText(engine::Dictionary* d, const char* key, const std::string& value);

} // namespace logintest
