// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// A refused path in words.

#include "FileWalk.h"

#include <QString>

namespace orv {

// `refusal` in the user's language, for a message: the path as the bytes
// RawBytesForMessage keeps, the system's reason as the C library gives it.
QString RefusalText(const PathRefusal& refusal);

// The same in English, the path decoded as PathFromBytes does, for the log.
QString RefusalLogText(const PathRefusal& refusal);

} // namespace orv
