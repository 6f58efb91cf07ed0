#pragma once
// A Dialogs implementation for tests: answers come from a queue, every question is recorded.
// An unexpected dialog (empty queue) fails loudly through the recorded call and a default answer.
#include "ui/window/dialogs.h"

#include <QFont>
#include <QList>
#include <QStringList>
#include <QVariant>

#include <functional>

using namespace ostrel;

struct DialogCall
{
    QString kind;   // "question", "ask", "information", "warning", "critical", "text", "open", "save", "folder", "font"
    QString title;
    QString text;   // message text, label or caption
    QString extra;  // initial text, start folder or filter; for "ask" the buttons joined by "|"; for
                    // "font" the initial font's family and point size ("DejaVu Sans Mono 11")
};

class ScriptedDialogs final : public Dialogs
{
public:
    QList<DialogCall> calls;
    // QMessageBox::StandardButton (as int) for questions; QFont for a font (cancel() cancels it);
    // QString otherwise (for "ask" the button's name)
    QList<QVariant> answers;
    // Called at each "ask", before it is answered: a test records there what the world looks
    // like at the question.
    std::function<void()> on_ask;

    // Installs a fresh instance and returns it; Dialogs owns it.
    static ScriptedDialogs *install()
    {
        auto *d = new ScriptedDialogs;
        Dialogs::install(d);
        return d;
    }

    ScriptedDialogs &answer(QMessageBox::StandardButton b) { answers.append(int(b)); return *this; }
    ScriptedDialogs &answer(const QString &s) { answers.append(s); return *this; }
    ScriptedDialogs &answer(const QFont &f) { answers.append(f); return *this; }
    // A cancelled text or file dialog.
    ScriptedDialogs &cancel() { answers.append(QVariant(QString())); return *this; }

    QStringList kinds() const
    {
        QStringList out;
        for (const auto &c : calls)
            out << c.kind;
        return out;
    }

    QMessageBox::StandardButton question(QWidget *, const QString &title, const QString &text,
                                         QMessageBox::StandardButtons, QMessageBox::StandardButton def) override
    {
        calls.append({"question", title, text, QString()});
        const QVariant a = next();
        return a.isValid() ? QMessageBox::StandardButton(a.toInt()) : def;
    }
    int ask(QWidget *, const QString &title, const QString &text, const QStringList &buttons,
            int default_index) override
    {
        calls.append({"ask", title, text, buttons.join(QLatin1Char('|'))});
        if (on_ask)
            on_ask();
        const QVariant a = next();
        const int index = a.isValid() ? int(buttons.indexOf(a.toString())) : -1;
        return index >= 0 ? index : default_index;
    }
    void information(QWidget *, const QString &title, const QString &text) override
    {
        calls.append({"information", title, text, QString()});
    }
    void warning(QWidget *, const QString &title, const QString &text) override
    {
        calls.append({"warning", title, text, QString()});
    }
    void critical(QWidget *, const QString &title, const QString &text) override
    {
        calls.append({"critical", title, text, QString()});
    }
    QString get_text(QWidget *, const QString &title, const QString &label, const QString &text) override
    {
        calls.append({"text", title, label, text});
        return next_string();
    }
    QString get_open_file_name(QWidget *, const QString &caption, const QString &dir, const QString &) override
    {
        calls.append({"open", caption, caption, dir});
        return next_string();
    }
    // The filter a Save As leaves selected: save_filter when set, else the first of the list.
    QString save_filter;
    QString get_save_file_name(QWidget *, const QString &caption, const QString &dir, const QString &filter,
                               QString *selected_filter) override
    {
        calls.append({"save", caption, caption, dir});
        if (selected_filter)
            *selected_filter = save_filter.isEmpty() ? filter.section(QStringLiteral(";;"), 0, 0) : save_filter;
        return next_string();
    }
    QString get_existing_directory(QWidget *, const QString &caption, const QString &dir) override
    {
        calls.append({"folder", caption, caption, dir});
        return next_string();
    }

    std::optional<QFont> get_font(QWidget *, const QString &title, const QFont &initial) override
    {
        calls.append({"font", title, title, QStringLiteral("%1 %2").arg(initial.family()).arg(initial.pointSize())});
        const QVariant a = next();
        if (a.typeId() != QMetaType::QFont)
            return std::nullopt;
        return a.value<QFont>();
    }

private:
    QVariant next() { return answers.isEmpty() ? QVariant() : answers.takeFirst(); }
    QString next_string()
    {
        const QVariant a = next();
        if (!a.isValid() || a.toString().isEmpty())
            return QString();
        return a.toString();
    }
};
