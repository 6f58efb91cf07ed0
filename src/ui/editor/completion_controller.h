#pragma once
// CompletionController: the editor's completion popup. It owns the candidate list (a
// QStringListModel that each diagnostics pass over parsable text refills with its ranked list), the
// QCompleter over it, the popup's placement and the module-attribute lists offered after
// "<module>.". The editor hands it the keys that open or accept the popup; the controller reads
// and moves the editor's text cursor and nothing else of it.
#include <QObject>
#include <QRect>
#include <QStringList>
#include <QTextCursor>

#include <optional>

class QAbstractItemView;
class QCompleter;
class QPlainTextEdit;
class QStringListModel;

namespace ostrel {

class CompletionController : public QObject
{
    Q_OBJECT
public:
    // The popup shows at most this many rows; a longer list scrolls.
    static constexpr int MAX_VISIBLE_ROWS = 12;

    explicit CompletionController(QPlainTextEdit *editor);

    QAbstractItemView *popup() const;
    QStringListModel *model() const { return _model; }
    // Closes the popup, e.g. when the keyboard moves to another panel.
    void hide_popup();
    // When set, stands in for the available area of the screen under the cursor (tests pin it).
    void set_screen_area(std::optional<QRect> area) { _screen_override = area; }
    // The placement rule of the popup: cursor rectangle corners (global), popup size, screen area.
    // Below the cursor line when there is room, else above it, always inside the area; a popup
    // too tall for either side is cut to the side with more room, and its list scrolls.
    static QRect place_popup(const QPoint &top_left, const QPoint &bottom_left, const QSize &size,
                             const QRect &available);
    // A cursor selecting the word at the caret, or without a selection when there is none. Right
    // after a word and before punctuation, the word is the one ending at the caret.
    static QTextCursor word_cursor(const QTextCursor &caret);

    // --- the editor's keys
    // Tab: writes the highlighted entry over the word at the caret; false when the popup is closed
    // or highlights nothing.
    bool accept();
    // Return or Enter: writes the highlighted entry only when the user chose it with the keys
    // since the popup opened or was last filtered; otherwise closes the popup and returns false,
    // and the key makes its new line.
    bool enter();
    // Ctrl+Space: the popup on the word at the caret (possibly empty).
    void complete_here();
    // A "." has just gone in: offers the module's names when "<module>." stands before the caret.
    void after_dot();
    // The identifier-character trigger, run after the default handling of a key with this text.
    void after_typing(const QString &text);
    // The editor was resized: the popup follows the caret.
    void reposition();

    // A diagnostics pass's ranked list. from_worker: it arrived after the edit, with the popup
    // perhaps already open on it.
    void take_ranked_list(const QStringList &list, bool from_worker);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString _word_under_cursor() const;
    void _show();
    void _position();
    QRect _geometry();
    // The module name, dotted ones ("os.path") included, when the word under the cursor (possibly
    // empty) directly follows "<module>." for a module with an attribute list; else empty.
    QString _module_before_word() const;
    // Whether the popup has something to complete: a word under the cursor, or the cursor right
    // after "<module>." while the model holds that module's names.
    bool _has_context() const;
    void _offer_module_attributes(const QString &module);
    void _offer_ranked_list();
    void _on_model_reset();

    QPlainTextEdit *_editor;
    QStringListModel *_model = nullptr;
    QCompleter *_completer = nullptr;
    bool _positioning = false;
    // The user moved the highlight with the keys since the popup opened or was last filtered.
    bool _chosen_with_keys = false;
    std::optional<QRect> _screen_override;
    QString _module;            // module whose attribute names the model holds, else empty
    QStringList _ranked_backup; // the model's list from before those names replaced it
    bool _setting_module_attributes = false;
};

} // namespace ostrel
