// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// One copy per user and display: the running copy holds a kernel lock on a
// file in a folder private to the user and listens on a socket beside it; a
// later start on the same display asks it to show its strip.

#include "InstanceHandover.h"
#include "InstanceLock.h"
#include "InstancePlace.h"
