// TowerNumbers: numbers from the server that name things (user ids, portraits, icons): only a whole
// number within 32 bits counts; anything else (text, a fraction, a number out of range) is 0.
#pragma once

namespace engine {
class Object;
}

namespace TowerNumbers {
// 0 unless value is an integer, or a text of an optional '-' and decimal digits, within 32 bits.
int wholeOf(const engine::Object* value);
// The same test; false where wholeOf gives 0 for want of a number.
bool isWhole(const engine::Object* value);
} // namespace TowerNumbers
