// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// What the settings library raises, below everything that raises it.

#include "TextError.h"

#include <QString>

#include <stdexcept>

namespace orv {

// A refused write of the settings file. what() is UTF-8, in the user's
// language: "Cannot write to <full path>", in Japanese "<full path> に書き込めません".
// Text() keeps the path's bytes that are no UTF-8.
class SettingsWriteError : public std::runtime_error, public TextError {
public:
    explicit SettingsWriteError(const QString& fullPath);
    QString Path() const { return path_; }
    std::u16string Text() const override;

private:
    SettingsWriteError(const QString& fullPath, const QString& message);
    QString path_;
    QString message_;
};

// The settings file has no place: what could not be found is named in
// what(), UTF-8, in the user's language.
class SettingsPathError : public std::runtime_error {
public:
    explicit SettingsPathError(const QString& message)
        : std::runtime_error(message.toStdString()) {}
};

} // namespace orv
