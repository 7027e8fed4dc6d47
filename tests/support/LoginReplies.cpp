/*
 * Reads login replies from the test data and picks them apart: reply parses the text replyText
 * loads, and body looks inside the result through child, which passes null along so lookups can be
 * chained.
 */
#include "support/LoginReplies.h"

#include "engine/String.h"
#include "net/base/CJsonReader.h"

#include <fstream>
#include <sstream>

namespace logintest {

std::string replyText(const std::string& name) {
    std::ifstream in(std::string(VELMO_TEST_DATA) + "/login/" + name + ".json");
    std::stringstream text;
    // A file that cannot be opened leaves the text empty.
    text << in.rdbuf();
    return text.str();
}

engine::Dictionary* reply(const std::string& name) {
    return dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObject(replyText(name).c_str()));
}

engine::Dictionary* child(engine::Dictionary* d, const char* key) {
    return d ? dynamic_cast<engine::Dictionary*>(d->objectForKey(key)) : nullptr;
}

engine::Dictionary* body(engine::Dictionary* reply) {
    return child(reply, "body");
}

// Unlike child, this needs a non-null d.
void setText(engine::Dictionary* d, const char* key, const std::string& value) {
    d->setObject(engine::String::create(value), key);
}

} // namespace logintest
