// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// Build tool: the desktop entry and the AppStream metainfo in every language
// the program speaks, from the program's own translations, so that the
// three cannot tell different stories.
// usage: orv_entry_tool <template> <out> <qm dir> <language>...
// A template line "Key=text" of a desktop entry gains "Key[de]=..." lines for
// the keys below; a one-line <summary>, <p> or <caption> of a metainfo gains
// its xml:lang siblings. A text without a translation in some language
// fails the build: the template and the translations went apart.

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr char Context[] = "DesktopEntry";

// The texts as they stand in the templates, for lupdate.
[[maybe_unused]] constexpr const char* Texts[] = {
    QT_TRANSLATE_NOOP("DesktopEntry", "Desktop Clock"),
    QT_TRANSLATE_NOOP("DesktopEntry", "Clock strip docked to the screen edge"),
    // Desktop entry keywords: words a search finds the program by, each
    // ended by a semicolon.
    QT_TRANSLATE_NOOP("DesktopEntry", "clock;time;date;strip;panel;memory;CPU;"),
    QT_TRANSLATE_NOOP("DesktopEntry", "Clock strip docked to the top or bottom edge of the screen"),
    QT_TRANSLATE_NOOP("DesktopEntry",
                      "Orvane Pro shows one borderless strip at the top or the bottom edge of the "
                      "screen with the date and the time in a choice of patterns, optionally "
                      "followed by free memory and idle CPU in percent."),
    QT_TRANSLATE_NOOP("DesktopEntry",
                      "Its menu moves the strip along its edge or to the other edge and sets the "
                      "patterns, the figures, staying on top, the font and the background colour. "
                      "Ctrl+C copies the text shown. Only one copy runs per user."),
    QT_TRANSLATE_NOOP("DesktopEntry", "The strip at the top of the screen"),
    QT_TRANSLATE_NOOP("DesktopEntry", "The preferences"),
    QT_TRANSLATE_NOOP("DesktopEntry", "The about box"),
};

struct Language {
    QString Code; // "de", "pt_BR"
    std::unique_ptr<QTranslator> Translator;
};

QString Escaped(const QString& text) {
    return text.toHtmlEscaped().replace(QLatin1String("&quot;"), QLatin1String("\""));
}

QString Unescaped(QString text) {
    return text.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
}

bool Fail(const QString& why) {
    std::fprintf(stderr, "orv_entry_tool: %s\n", why.toLocal8Bit().constData());
    return false;
}

// The translations of `text`, one per language, or nothing with a message.
bool Translate(const std::vector<Language>& languages, const QString& text, QStringList& out) {
    const QByteArray source = text.toUtf8();
    for (const Language& language : languages) {
        const QString translated = language.Translator->translate(Context, source.constData());
        if (translated.isEmpty())
            return Fail(QStringLiteral("no %1 translation of \"%2\"").arg(language.Code, text));
        out << translated;
    }
    return true;
}

bool Expand(const QStringList& lines, const std::vector<Language>& languages, QString& out) {
    static const QRegularExpression entryLine(
        QStringLiteral("^(GenericName|Comment|Keywords)=(.*)$"));
    static const QRegularExpression xmlLine(
        QStringLiteral("^(\\s*)<(summary|p|caption)>(.*)</\\2>$"));
    for (const QString& line : lines) {
        out += line + u'\n';
        if (const auto m = entryLine.match(line); m.hasMatch()) {
            QStringList texts;
            if (!Translate(languages, m.captured(2), texts))
                return false;
            for (std::size_t i = 0; i < languages.size(); ++i)
                out += QStringLiteral("%1[%2]=%3\n")
                           .arg(m.captured(1), languages[i].Code, texts[qsizetype(i)]);
        } else if (const auto x = xmlLine.match(line); x.hasMatch()) {
            QStringList texts;
            if (!Translate(languages, Unescaped(x.captured(3)), texts))
                return false;
            for (std::size_t i = 0; i < languages.size(); ++i)
                out += QStringLiteral("%1<%2 xml:lang=\"%3\">%4</%2>\n")
                           .arg(x.captured(1), x.captured(2), languages[i].Code,
                                Escaped(texts[qsizetype(i)]));
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 4) {
        Fail(QStringLiteral("usage: orv_entry_tool <template> <out> <qm dir> <language>..."));
        return 2;
    }
    std::vector<Language> languages;
    for (const QString& code : args.mid(4)) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(QStringLiteral("orvtimer_") + code, args[3])) {
            Fail(QStringLiteral("no orvtimer_%1.qm in %2").arg(code, args[3]));
            return 1;
        }
        languages.push_back({code, std::move(translator)});
    }
    QFile in(args[1]);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        Fail(QStringLiteral("cannot read %1: %2").arg(args[1], in.errorString()));
        return 1;
    }
    QStringList lines = QString::fromUtf8(in.readAll()).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QString text;
    if (!Expand(lines, languages, text))
        return 1;
    QFile out(args[2]);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(text.toUtf8()) < 0 ||
        !out.flush()) {
        Fail(QStringLiteral("cannot write %1: %2").arg(args[2], out.errorString()));
        return 1;
    }
    return 0;
}
