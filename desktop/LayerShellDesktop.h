// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// The desktop on a Wayland compositor with the wlr layer shell. The strip's
// window is a band along the whole edge of one output, which the compositor
// docks, reserves and keeps above windows on every workspace; it is
// transparent and takes input only where the clock shows. The strip's menu
// is a popup of that band. Qt creates both surfaces without a role (their
// windows bypass the window manager) and this desktop gives them theirs;
// Qt paints them and handles their input as on any window.

#include "QtDesktop.h"

#include <QRect>

#include <memory>

namespace orv {

// The band along the edge of `monitor` that holds content at `shown`: as
// wide as the monitor, as high as the content, at its top or bottom edge;
// and where the content stands in it.
struct EdgeBand {
    QRect Window;
    QPoint Content;
};
EdgeBand BandOnEdge(QRect monitor, QRect shown, bool topSide);

class LayerShellDesktop final : public QtDesktop {
public:
    // Null unless Qt runs on Wayland, leaves windows that bypass the window
    // manager without a role, and the compositor offers the layer shell.
    static std::unique_ptr<LayerShellDesktop> Make();
    ~LayerShellDesktop() override;

    void MakeStrip(QWidget& strip) override;
    void PlaceStrip(QWidget& strip, QPoint topLeft, bool topSide) override;
    void SetStayOnTop(QWidget& strip, bool on) override;
    StripFrame FrameStrip(QWidget& strip, QRect shown, bool topSide) override;
    void MakeStripMenu(QWidget& menu) override;
    // A surface of shared-memory buffers over the window's
    // (WaylandGlyphSurface.cpp).
    std::unique_ptr<GlyphSurface> MakeGlyphSurface(QWindow& window) override;

    struct Client;
    class StripLayer;

private:
    explicit LayerShellDesktop(std::unique_ptr<Client> client);

    std::unique_ptr<Client> client_;
    std::unique_ptr<StripLayer> layer_; // for the one strip, made by MakeStrip
};

} // namespace orv
