/*
 * Turns the editor's painted marks into text for assistive technology. A factory wraps each gutter
 * in an interface that composes its description on request from the lines in view, through
 * gutter_description(). update_editor_accessibility() works the other way: it pushes the caret
 * line's messages to the editor and signals that the gutter's text has changed.
 */
#include "ui/editor/accessible_editor.h"

#include "ui/editor/editor.h"
#include "ui/editor/line_number_area.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace ostrel {

namespace {

QString tr_gutter(const char *text)
{
    return QCoreApplication::translate("LineNumberArea", text);
}

// The gutter reads as a label named "Line numbers" whose description is what it shows.
class AccessibleGutter : public QAccessibleWidget
{
public:
    explicit AccessibleGutter(LineNumberArea *gutter) : QAccessibleWidget(gutter, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return tr_gutter("Line numbers");
        if (kind != QAccessible::Description)
            return QAccessibleWidget::text(kind);
        // The description depends on the gutter being a direct child of its editor; under another
        // parent it is empty.
        auto *editor = qobject_cast<const CodeEditor *>(widget()->parentWidget());
        if (!editor)
            return {};
        const int first = std::max(1, editor->line_at_y(0));
        // Gives no positive line when the text ends above the gutter's bottom; the last line of
        // the document is used then.
        const int below = editor->line_at_y(widget()->height() - 1);
        const int last = below > 0 ? below : editor->document()->blockCount();
        return gutter_description(editor, first, last);
    }
};

QAccessibleInterface *gutter_factory(const QString &, QObject *object)
{
    if (auto *gutter = qobject_cast<LineNumberArea *>(object))
        return new AccessibleGutter(gutter);
    // Null lets Qt go on to its other factories for objects that are not gutters.
    return nullptr;
}

} // namespace

void install_gutter_accessibility()
{
    // The initializer of a local static runs once, so later gutters do not register the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(gutter_factory);
        return true;
    }();
    Q_UNUSED(installed);
}

QString gutter_description(const CodeEditor *editor, int first, int last)
{
    QStringList parts{tr_gutter("Lines %1 to %2").arg(first).arg(last)};
    const QList<int> breakpoints = editor->debug_marks()->breakpoint_lines();
    const int stopped = editor->debug_marks()->execution_line();
    for (int line = first; line <= last; ++line) {
        if (line == stopped)
            parts << tr_gutter("The debugger is stopped on line %1").arg(line);
        if (breakpoints.contains(line))
            parts << tr_gutter("Breakpoint on line %1").arg(line);
        parts << editor->issue_marks()->messages_on(line);
    }
    return parts.join(QStringLiteral(". "));
}

void update_editor_accessibility(CodeEditor *editor, QWidget *gutter)
{
    // Nothing to do on a keystroke while no reader listens.
    if (!QAccessible::isActive())
        return;
    // Setting the description sends DescriptionChanged when it differs.
    const int line = editor->textCursor().blockNumber() + 1;
    // A line without messages sets an empty description, which clears that of the line the caret
    // left.
    editor->setAccessibleDescription(editor->issue_marks()->messages_on(line).join(QStringLiteral(". ")));
    if (gutter) {
        QAccessibleEvent changed(gutter, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

} // namespace ostrel
