// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// Text for the terminal: in the encoding of the user's locale, paths as the
// kernel's bytes.

#include <QString>

#include <string>

namespace orv {

enum class Lines { One, Many };

// `text` in the encoding of the user's locale (LC_ALL, LC_CTYPE, LANG), what
// the encoding cannot hold as '?'. The lone surrogates U+DC00 + b that stand
// for a path's bytes (RawBytesForMessage, PathFromBytes) become the byte b
// again, unconverted. Control characters are written as \n, \t or \xHH, so
// that Lines::One text stays one line; Lines::Many keeps the text's line
// breaks, but not those among raw bytes. Without a locale the C library
// knows, and in the C locale, the encoding is UTF-8, as the toolkit takes it.
std::string TextForTheLocale(const QString& text, Lines lines = Lines::One);

} // namespace orv
