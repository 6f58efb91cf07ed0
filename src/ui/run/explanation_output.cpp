/*
 * Builds lines whose leading place links to code, and turns such link targets back into a file and
 * line. append_error_explanation words the place, using same_file to decide whether a file name is
 * needed, then passes it with a target from code_line_target to append_linked_line.
 * code_line_of_target parses that format, so the two must change together.
 */
#include "ui/run/explanation_output.h"

#include "core/run/error_explanations.h"
#include "ui/run/inline_output.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace ostrel {

namespace {


bool same_file(const QString &a, const QString &b)
{
    if (a == b)
        return true;
    const QString real = QFileInfo(a).canonicalFilePath();
    // A missing file has an empty canonical path; without this check two different missing files
    // would count as the same.
    return !real.isEmpty() && real == QFileInfo(b).canonicalFilePath();
}

} // namespace

QString code_line_target(const QString &path, int line)
{
    return QStringLiteral("code:%1:%2").arg(line).arg(path);
}

std::optional<std::pair<QString, int>> code_line_of_target(const QString &target)
{
    if (!target.startsWith(QLatin1String("code:")))
        return std::nullopt;
    const qsizetype colon = target.indexOf(u':', 5);
    bool ok = false;
    const int line = target.mid(5, colon - 5).toInt(&ok);
    if (colon < 0 || !ok || line < 1 || colon + 1 >= target.size())
        return std::nullopt;
    return std::pair{target.mid(colon + 1), line};
}

void append_linked_line(InlineInputOutput &view, const QString &text, qsizetype link_length, const QString &target,
                        ThemeColour colour)
{
    if (link_length > 0) {
        view.append_link(text.left(link_length), target, colour);
        view.append_output(text.mid(link_length) + u'\n', colour);
    } else {
        view.append_output(text + u'\n', colour);
    }
}

void append_error_explanation(InlineInputOutput &view, const ErrorExplanation &explanation, const QString &program)
{
    if (explanation.text.isEmpty())
        return;
    if (explanation.line > 0 && !explanation.path.isEmpty()) {
        const QString place =
            same_file(explanation.path, program)
                ? QCoreApplication::translate("ErrorExplanations", "Line %1").arg(explanation.line)
                : QCoreApplication::translate("ErrorExplanations", "%1, line %2")
                      .arg(QFileInfo(explanation.path).fileName(), QString::number(explanation.line));
        const QString line = QCoreApplication::translate("ErrorExplanations", "%1: %2").arg(place, explanation.text);
        // A translation may put the place elsewhere than first; the length is then 0 and the line
        // appears without a link.
        append_linked_line(view, line, line.indexOf(place) == 0 ? place.size() : 0,
                           code_line_target(explanation.path, explanation.line), ThemeColour::ErrorText);
    } else {
        view.append_output(explanation.text + u'\n', ThemeColour::ErrorText);
    }
    // Reached with or without a known place, but never for an explanation with empty text.
    if (!explanation.install.isEmpty()) {
        view.append_link(QCoreApplication::translate("RunSession", "Install %1...").arg(explanation.install),
                         QStringLiteral("install:") + explanation.install, ThemeColour::OutputLink);
        view.append_output(QStringLiteral("\n"), ThemeColour::ErrorText);
    }
}

} // namespace ostrel
