// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// An error whose message may hold bytes that are no UTF-8, such as a path's.

#include <string>

namespace orv {

// Mixed into an exception whose what() would lose such bytes: Text() is the
// message in UTF-16 with the lone surrogate U+DC00 + b standing for each
// byte b that is no UTF-8, which the printer of a message writes back as b.
class TextError {
public:
    virtual ~TextError() = default;
    virtual std::u16string Text() const = 0;
};

} // namespace orv
