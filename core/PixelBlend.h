// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// Qt's raster arithmetic on premultiplied 32-bit pixels (alpha in the top
// byte), rounded as Qt rounds: what a glyph's coverage blended over a pixel
// gives, wherever the strip does that blending itself.

#include <cstdint>

namespace orv {

// Each channel of `x` times `a` / 255.
constexpr std::uint32_t ByteMul(std::uint32_t x, std::uint32_t a) {
    std::uint32_t t = (x & 0xff00ff) * a;
    t = ((t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = (x + ((x >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return x | t;
}

// `src` over `dst`.
constexpr std::uint32_t Over(std::uint32_t src, std::uint32_t dst) {
    return src + ByteMul(dst, 255 - (src >> 24));
}

} // namespace orv
