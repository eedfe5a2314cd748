// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// Which language to speak, and the translators for it.

#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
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

// The program's translator for the first of `languages` there is one for,
// and that language in `taken`; none for English.
std::unique_ptr<QTranslator> LoadOwn(const QStringList& languages, const QString& folder,
                                     QString& taken) {
    for (const QString& language : languages) {
        // English stands for the sources: nothing to load, nothing further to try.
        if (language == u"en" || language.startsWith(u"en_"))
            return nullptr;
        if (auto own = Load(QStringLiteral("orvtimer"), language, folder)) {
            taken = language;
            return own;
        }
    }
    return nullptr;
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
    // Before the application object the kernel names the executable, as
    // Qt itself asks it.
    const QString bin = QCoreApplication::instance()
                            ? QCoreApplication::applicationDirPath()
                            : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    return QDir::cleanPath(bin + QStringLiteral("/../share/orvtimer/translations"));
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
    QString language;
    std::unique_ptr<QTranslator> own = LoadOwn(languages, folder, language);
    if (!own)
        return {};
    // Qt's own texts only beside ours, so that a language we lack does
    // not show half translated.
    if (auto qt = Load(QStringLiteral("qtbase"), language,
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        Install(std::move(qt));
    Install(std::move(own));
    return language;
}

QString InstallTranslations() {
    return InstallTranslations(MessageLanguages(), TranslationsFolder());
}

QString Translate(const char* context, const char* source) {
    const QString installed = QCoreApplication::translate(context, source);
    if (installed != QString::fromUtf8(source))
        return installed;
    // Loaded once, and only when something is said before the translators
    // are installed: a start that goes well never reads the file twice.
    static const std::unique_ptr<QTranslator> early = [] {
        QString taken;
        return LoadOwn(MessageLanguages(), TranslationsFolder(), taken);
    }();
    if (early) {
        const QString text = early->translate(context, source);
        if (!text.isEmpty())
            return text;
    }
    return installed;
}

} // namespace orv
