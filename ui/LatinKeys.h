// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// Shortcuts and accelerators under any keyboard layout. Qt matches Ctrl+F
// by the Latin letter of the key whatever the layout, but Alt+F, and the
// bare letters of a menu, by the letter the layout in force types: under a
// Cyrillic or Greek layout they would do nothing. This filter gives such a
// key the Latin letter of its key instead, before anyone sees it.

#include <QObject>

namespace orv {

class Desktop;

class LatinKeys final : public QObject {
public:
    // Watches every key of the application for as long as `parent` lives.
    // `desktop` knows the keyboard layouts.
    LatinKeys(const Desktop& desktop, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const Desktop& desktop_;
};

} // namespace orv
