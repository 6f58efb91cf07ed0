/*
 * Splits a command line into words and expands a leading tilde. split_shell_words() picks the
 * rules by platform: POSIX quotes and escapes, or a Windows form in which a backslash is an
 * ordinary character. In both, an unclosed quote gives nullopt and blank text an empty list.
 * Variables, wildcards and operators are not interpreted, and expand_tilde() is a separate step
 * that splitting does not perform.
 */
#include "core/run/shell_words.h"

#include <QDir>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <pwd.h>
#endif

namespace ostrel {

namespace {

bool is_blank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

} // namespace

std::optional<QStringList> split_posix_words(const QString &text)
{
    QStringList words;
    QString word;
    // Kept apart from word because quotes can make an empty word: `a "" b` gives three words, the
    // middle one empty. Adjacent pieces join, so `a"b c"'d'` is the single word `ab cd`.
    bool in_word = false;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (is_blank(c)) {
            if (in_word)
                words << word;
            word.clear();
            in_word = false;
        } else if (c == u'\'') {
            const qsizetype close = text.indexOf(u'\'', i + 1);
            if (close < 0)
                return std::nullopt;
            word += text.mid(i + 1, close - i - 1);
            in_word = true;
            i = close;
        } else if (c == u'"') {
            in_word = true;
            qsizetype j = i + 1;
            for (; j < n && text.at(j) != u'"'; ++j) {
                if (text.at(j) == u'\\' && j + 1 < n) {
                    const QChar next = text.at(j + 1);
                    // Within double quotes a backslash escapes only these characters; before any
                    // other it stays in the word. An escaped line break vanishes together with its
                    // backslash.
                    if (next == u'"' || next == u'\\' || next == u'$' || next == u'`' || next == u'\n') {
                        if (next != u'\n')
                            word += next;
                        ++j;
                        continue;
                    }
                }
                word += text.at(j);
            }
            // The loop ran out of text without meeting a closing quote.
            if (j >= n)
                return std::nullopt;
            i = j;
        } else if (c == u'\\') {
            // A trailing backslash escapes nothing and is dropped, as a shell reading one line does.
            if (i + 1 < n) {
                ++i;
                if (text.at(i) != u'\n')
                    word += text.at(i);
            }
            in_word = true;
        } else {
            word += c;
            in_word = true;
        }
    }
    if (in_word)
        words << word;
    return words;
}

std::optional<QStringList> split_windows_words(const QString &text)
{
    QStringList words;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        while (i < n && is_blank(text.at(i)))
            ++i;
        if (i >= n)
            break;
        const QChar first = text.at(i);
        if (first == u'"' || first == u'\'') {
            const qsizetype close = text.indexOf(first, i + 1);
            if (close < 0)
                return std::nullopt;
            // The quotes stay part of the word: `"C:\My Dir\a.py" x` gives `"C:\My Dir\a.py"`,
            // quotes included, and `x`.
            words << text.mid(i, close - i + 1);
            i = close + 1;
            continue;
        }
        const qsizetype start = i;
        while (i < n && !is_blank(text.at(i)))
            ++i;
        words << text.mid(start, i - start);
    }
    return words;
}

std::optional<QStringList> split_shell_words(const QString &text)
{
#ifdef Q_OS_WIN
    return split_windows_words(text);
#else
    return split_posix_words(text);
#endif
}

QString expand_tilde(const QString &word)
{
    if (!word.startsWith(u'~'))
        return word;
    qsizetype slash = word.indexOf(u'/');
#ifdef Q_OS_WIN
    const qsizetype backslash = word.indexOf(u'\\');
    if (backslash >= 0 && (slash < 0 || backslash < slash))
        slash = backslash;
#endif
    // For "~user/x" the slash is at 5, so four characters from 1 give "user" and the rest is "/x".
    // Without a slash, -1 takes everything after the tilde.
    const QString user = word.mid(1, slash < 0 ? -1 : slash - 1);
    const QString rest = slash < 0 ? QString() : word.mid(slash);
    if (user.isEmpty())
        return QDir::homePath() + rest;
#ifdef Q_OS_WIN
    // Another user's folder is taken to lie beside the current one, without a check that it
    // exists: with the home C:/Users/me, "~other" gives C:/Users/other.
    return QFileInfo(QDir::homePath()).absolutePath() + u'/' + user + rest;
#else
    const QByteArray name = user.toLocal8Bit();
    // The entry lies in storage that a later call may overwrite, so its path is copied at once. An
    // unknown user leaves the word unchanged.
    const passwd *entry = ::getpwnam(name.constData());
    if (!entry || !entry->pw_dir)
        return word;
    return QString::fromLocal8Bit(entry->pw_dir) + rest;
#endif
}

} // namespace ostrel
