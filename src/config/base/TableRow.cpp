#include "config/base/TableRow.h"

#include "engine/String.h"
#include "engine/Value.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>

TableRow::TableRow(const engine::Object* row) : m_pRow(asDictionary(row)) {}

engine::Object* TableRow::object(const std::string& key) const {
    return m_pRow ? m_pRow->objectForKey(key) : nullptr;
}

std::string TableRow::text(const std::string& key) const {
    engine::Object* value = object(key);
    if (!value) return std::string();
    if (auto* s = dynamic_cast<engine::String*>(value)) return s->getString();
    return engine::boxedValueText(value);
}

// The numbers read a String's text where it stands; other values through their text.
int TableRow::integer(const std::string& key) const {
    if (auto* s = dynamic_cast<engine::String*>(object(key))) return toInt(s->getString());
    return toInt(text(key));
}

double TableRow::real64(const std::string& key) const {
    if (auto* s = dynamic_cast<engine::String*>(object(key))) return toDouble(s->getString());
    return toDouble(text(key));
}

engine::Array* TableRow::list(const std::string& key) const {
    engine::Array* out = engine::Array::create();
    engine::Object* value = object(key);
    if (auto* array = dynamic_cast<engine::Array*>(value)) {
        for (engine::Object* item : *array) {
            if (auto* s = dynamic_cast<engine::String*>(item))
                out->addObject(engine::String::create(s->getString()));
            else
                out->addObject(engine::String::create(engine::boxedValueText(item)));
        }
        return out;
    }
    const std::string all = text(key);
    std::size_t start = 0;
    while (start <= all.size()) {
        std::size_t comma = all.find(',', start);
        if (comma == std::string::npos) comma = all.size();
        if (comma > start) out->addObject(engine::String::create(all.substr(start, comma - start)));
        start = comma + 1;
    }
    return out;
}

int TableRow::toInt(const std::string& text) {
    long long v = std::strtoll(text.c_str(), nullptr, 10);
    // Wrap to 32 bits as the C conversion does on the game's platforms.
    return static_cast<int>(static_cast<unsigned int>(static_cast<unsigned long long>(v)));
}

double TableRow::toDouble(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

float TableRow::narrow(double value) {
    if (std::isnan(value)) return 0.0f;
    if (value > FLT_MAX) return HUGE_VALF;
    if (value < -FLT_MAX) return -HUGE_VALF;
    return static_cast<float>(value);
}

float TableRow::toFloat(const std::string& text) {
    return narrow(toDouble(text));
}

int TableRow::truncate(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return INT_MAX;
    if (value <= -2147483648.0) return INT_MIN;
    return static_cast<int>(value);
}

std::string TableRow::key(long long id) {
    return std::to_string(id);
}

engine::Dictionary* TableRow::asDictionary(const engine::Object* object) {
    return const_cast<engine::Dictionary*>(dynamic_cast<const engine::Dictionary*>(object));
}

engine::Dictionary* TableRow::child(const engine::Object* parent, const std::string& key) {
    const engine::Dictionary* d = asDictionary(parent);
    return d ? asDictionary(d->objectForKey(key)) : nullptr;
}
