// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// For the end tests alone: Eval and the screenshot methods answer the test,
// and the desktop shows its windows, not the overview, once started.
const Main = imports.ui.main;

function init() {
    return {
        enable() {
            global.context.unsafe_mode = true;
            if (Main.layoutManager._startingUp)
                Main.layoutManager.connect('startup-complete', () => Main.overview.hide());
            else
                Main.overview.hide();
        },
        disable() {
            global.context.unsafe_mode = false;
        },
    };
}
