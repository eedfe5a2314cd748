// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// Which language to speak, and the translators for it.

#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace orv {
namespace {

const QString InstalledName = QStringLiteral("orv.translation");

// "de_DE.UTF-8@euro" -> "de_DE"
QString WithoutCodeset(const QString& name) {
    qsizetype end = name.size();
    for (const QChar stop : {u'.', u'@'})
        if (const qsizetype at = name.indexOf(stop); at >= 0 && at < end)
            end = at;
    return name.left(end);
}

// The translator of `base` (orvtimer, qtbase) for `language` in `folder`,
// or nothing when there is none. QTranslator tries "de_DE", then "de".
std::unique_ptr<QTranslator> Load(const QString& base, const QString& language,
                                  const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(base + u'_' + language, folder))
        return nullptr;
    return translator;
}

void Install(std::unique_ptr<QTranslator> translator) {
    translator->setObjectName(InstalledName);
    translator->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(translator.release());
}

} // namespace

QStringList MessageLanguages() {
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = qEnvironmentVariable(name);
        if (!locale.isEmpty())
            break;
    }
    const QString messages = WithoutCodeset(locale);
    if (messages.isEmpty() || messages == u"C" || messages == u"POSIX")
        return {};
    QStringList languages;
    for (const QString& language : qEnvironmentVariable("LANGUAGE").split(u':', Qt::SkipEmptyParts))
        languages << WithoutCodeset(language);
    languages << messages;
    return languages;
}

QString TranslationsFolder() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../share/orvtimer/translations"));
}

QString InstallTranslations(const QStringList& languages, const QString& folder) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return {};
    for (QTranslator* earlier :
         app->findChildren<QTranslator*>(InstalledName, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(earlier);
        delete earlier;
    }
    for (const QString& language : languages) {
        // English stands for the sources: nothing to load, nothing further to try.
        if (language == u"en" || language.startsWith(u"en_"))
            return {};
        std::unique_ptr<QTranslator> own = Load(QStringLiteral("orvtimer"), language, folder);
        if (!own)
            continue;
        // Qt's own texts only beside ours, so that a language we lack does
        // not show half translated.
        if (auto qt = Load(QStringLiteral("qtbase"), language,
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            Install(std::move(qt));
        Install(std::move(own));
        return language;
    }
    return {};
}

QString InstallTranslations() {
    return InstallTranslations(MessageLanguages(), TranslationsFolder());
}

} // namespace orv
