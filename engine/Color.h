// Colours and blend pairs. Blend factor codes: 1 one, 770 source alpha, 771 one minus source alpha.
#pragma once

#include <cstdint>

namespace engine {

// Defaults to white; the constexpr constructors let the constants in colors be built at compile
// time.
struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr Color3B() = default;
    constexpr Color3B(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
    bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Color3B& o) const { return !(*this == o); }
};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color4B() = default;
    constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// Channels are fractions, 1 being full. Equality is exact, so values reached by different
// arithmetic may compare unequal.
struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color4F() = default;
    constexpr Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Divides by 255, not 256, so 255 maps to exactly 1 and 51 to about 0.2.
    static Color4F from(const Color4B& c) { return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f}; }
    bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

constexpr int kBlendOne = 1;
constexpr int kBlendSrcAlpha = 770;
constexpr int kBlendOneMinusSrcAlpha = 771;

// The default pair adds the source as it is and scales the destination by one minus source alpha,
// which suits colours already multiplied by alpha: at alpha 0.25 the destination keeps 0.75.
struct BlendFunc {
    int src = kBlendOne;
    int dst = kBlendOneMinusSrcAlpha;
    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
};

namespace colors {
constexpr Color3B white{255, 255, 255};
constexpr Color3B black{0, 0, 0};
constexpr Color3B red{255, 0, 0};
constexpr Color3B green{0, 255, 0};
constexpr Color3B blue{0, 0, 255};
constexpr Color3B yellow{255, 255, 0};
constexpr Color3B gray{166, 166, 166};
} // namespace colors

} // namespace engine
