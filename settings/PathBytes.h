// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// Paths as the bytes the kernel uses.

#include <QString>

#include <string>
#include <string_view>

namespace orv {

// A path's bytes as a QString and back, losslessly: well-formed UTF-8 is
// decoded, any other byte b becomes the lone surrogate U+DC00 + b. Qt alone
// would turn a folder name that is not UTF-8 into U+FFFD and lose it.
QString PathFromBytes(std::string_view bytes);
std::string PathToBytes(const QString& path);

// Bytes to be printed as they are inside a message of other text: every
// byte b, even ASCII, becomes the lone surrogate U+DC00 + b, which the
// printer of the message writes back as b, whatever the locale's encoding.
QString RawBytesForMessage(std::string_view bytes);

// A message for a window, which cannot show those bytes: each byte of
// RawBytesForMessage or PathFromBytes that is no ASCII as \xHH, an ASCII
// one as itself, a lone surrogate of anything else as U+FFFD.
QString BytesShownInWindow(const QString& message);

} // namespace orv
