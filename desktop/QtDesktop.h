// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// The desktop through Qt alone, with no call to the window system: what
// every platform gets (offscreen, the widget tests), and what the X11 one
// builds on.

#include "Desktop.h"

#include <QPointer>
#include <QWidget>

namespace orv {

class QtDesktop : public Desktop {
public:
    MonitorLayout Monitors() const override;
    void WatchMonitors(QObject* context, std::function<void()> onChange) override;
    void MakeStrip(QWidget& strip) override;
    void PlaceStrip(QWidget& strip, QPoint topLeft, bool topSide) override;
    void SetStayOnTop(QWidget& strip, bool on) override;
    void MakeStripDialog(QWidget& dialog) override;
    bool RaiseModalDialog() override;
    void GiveFocus(QWidget& window) override;
    void DialogClosing(QWidget&) override {}
    StripFrame FrameStrip(QWidget& strip, QRect shown, bool topSide) override;
    void MakeStripMenu(QWidget& menu) override;
    // Qt alone knows no other layout than the one in force.
    int LatinKey(const QKeyEvent& event) const override;
    // Qt keeps no glyphs on the window system's side.
    std::unique_ptr<GlyphSurface> MakeGlyphSurface(QWindow& window) override;

protected:
    QWidget* Strip() const { return strip_; }

private:
    QPointer<QWidget> strip_;
};

} // namespace orv
