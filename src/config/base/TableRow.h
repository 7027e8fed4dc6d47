// TableRow: the one way every table reads a row of a property list. A server record's texts and
// sub-records may be read through it too; its numbers go through ReplyNumber, in their ranges.
//
// - A row is a dictionary; anything else (null, a text, an array) counts as a missing row, whose every
//   field reads empty.
// - A field is read by name as text: a missing field, or a dictionary or array in its place, reads "".
//   A name is any run of bytes (a literal, a std::string, a slice), looked up without a copy of it.
//   Boxed numbers from server replies read as their decimal text.
// - Integers are the C integer parse of the text (leading blanks, sign and digits; "12abc" is 12, "2.5"
//   is 2, none is 0), clamped to the 32-bit range (past it the nearer end, never its low bits); floats
//   the C decimal parse narrowed to single precision; a truncated float is that float cut toward zero,
//   saturating at the 32-bit limits.
// - Keys of integer ids are their decimal text, "-" in front of negative values.
#pragma once

#include "engine/Array.h"
#include "engine/Dictionary.h"

#include <string>
#include <string_view>

class TableRow {
public:
    TableRow() = default;
    explicit TableRow(const engine::Object* row);

    bool exists() const { return m_pRow != nullptr; }
    explicit operator bool() const { return exists(); }
    const engine::Dictionary* dictionary() const { return m_pRow; }

    std::string text(std::string_view key) const;
    int integer(std::string_view key) const;
    float real(std::string_view key) const { return narrow(real64(key)); }
    double real64(std::string_view key) const;
    int truncated(std::string_view key) const { return truncate(real(key)); }
    // Integer above 0.
    bool flag(std::string_view key) const { return integer(key) > 0; }
    // A list field: an array node as it stands, or a text split at "," (empty pieces dropped).
    // Always a new auto-released array of texts.
    engine::Array* list(std::string_view key) const;
    // The raw object under the key, or null.
    engine::Object* object(std::string_view key) const;

    static int toInt(const std::string& text);
    static float toFloat(const std::string& text);
    static double toDouble(const std::string& text);
    // Toward zero, saturating at the 32-bit limits; NaN gives 0.
    static int truncate(double value);
    static float narrow(double value);

    // Decimal key text of an id.
    static std::string key(long long id);
    // The dictionary stored under a key of a dictionary, or null (missing, or not a dictionary).
    static engine::Dictionary* child(const engine::Object* parent, std::string_view key);
    static engine::Dictionary* child(const engine::Object* parent, long long id) {
        return child(parent, key(id));
    }
    static engine::Dictionary* asDictionary(const engine::Object* object);

    // Makes the record of each row of a table, in the table's order (make(row dictionary)), and hands it
    // to visit until visit returns true; gives that record, or null. Entries that are not dictionaries,
    // and rows make gives no record for, are passed over.
    template <typename Make, typename Visit>
    static auto scanRecords(const engine::Dictionary* table, Make make, Visit visit)
        -> decltype(make(static_cast<engine::Dictionary*>(nullptr))) {
        if (!table) return nullptr;
        for (engine::DictElement* e : *table) {
            engine::Dictionary* row = asDictionary(e->getObject());
            if (!row) continue;
            auto* record = make(row);
            if (record && visit(record)) return record;
        }
        return nullptr;
    }

private:
    const engine::Dictionary* m_pRow = nullptr;
};
