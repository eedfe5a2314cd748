// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// The user's language: which one the environment asks for, and the program's
// translation (with Qt's own for its dialogs and the command line) for it.
// English, the language of the sources, is what shows without one.

#include <QString>
#include <QStringList>

namespace orv {

// The languages to try, best first, as the C library picks the language of
// its messages: LANGUAGE's list, then the first of LC_ALL, LC_MESSAGES and
// LANG that is set. A messages locale of C or POSIX asks for English alone,
// whatever LANGUAGE says. Names are "de_DE", "ja", without codeset or modifier.
QStringList MessageLanguages();

// The folder of the .qm files: share/orvtimer/translations beside the bin
// folder of the running executable, installed or in the build tree.
QString TranslationsFolder();

// Installs the translation of the first of `languages` there is one for, and
// Qt's for the same language; with none, nothing (English). Replaces what an
// earlier call installed. Needs the application object; returns the language
// taken, or an empty string for English.
QString InstallTranslations(const QStringList& languages, const QString& folder);
QString InstallTranslations(); // for the environment's languages, from TranslationsFolder()

// QCoreApplication::translate, also before the application object and its
// translators exist (start-up's refusals), by the environment's languages.
// The text is marked for lupdate where it is written: QT_TRANSLATE_NOOP.
QString Translate(const char* context, const char* source);

} // namespace orv
