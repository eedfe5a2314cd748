// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The layer-shell strip's band: the whole edge of the monitor, the content
// at its left within it.

#include "LayerShellDesktop.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(BandOnEdge, SpansTheMonitorsEdgeWithTheContentAtItsLeft) {
    struct {
        QRect Monitor;
        QRect Shown;
        bool TopSide;
        QRect Window;
        QPoint Content;
    } const cases[] = {
        {{0, 0, 1024, 768}, {232, 0, 200, 16}, true, {0, 0, 1024, 16}, {232, 0}},
        {{0, 0, 1024, 768}, {232, 752, 200, 16}, false, {0, 752, 1024, 16}, {232, 0}},
        // A second monitor's edge; the height is the content's, the top the edge's.
        {{1024, 100, 800, 600}, {1100, 300, 90, 20}, false, {1024, 680, 800, 20}, {76, 0}},
        {{1024, 100, 800, 600}, {1100, 300, 90, 20}, true, {1024, 100, 800, 20}, {76, 0}},
        // A content wider than the monitor stands where it is, cut by the band.
        {{0, 0, 300, 200}, {50, 0, 400, 10}, true, {0, 0, 300, 10}, {50, 0}},
    };
    for (const auto& c : cases) {
        const EdgeBand band = BandOnEdge(c.Monitor, c.Shown, c.TopSide);
        EXPECT_EQ(band.Window, c.Window) << c.Shown.x() << "," << c.Shown.y();
        EXPECT_EQ(band.Content, c.Content) << c.Shown.x() << "," << c.Shown.y();
    }
}

} // namespace
} // namespace orv
