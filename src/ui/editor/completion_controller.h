#pragma once
// CompletionController: the editor's completion popup and call-signature tip. It owns the
// candidate list (a QStringListModel that each diagnostics pass over parsable text refills with
// its ranked list), the QCompleter over it, the popup's placement and the member lists offered
// after "<name>.": the members of a value whose type the code tells (member_completion), the
// names of a module (the build-time lists, the project's own files, the project environment's
// packages). While the caret is inside a call with a known callee it shows the SignatureTip.
// The editor hands it the keys that open or accept the popup; the controller reads and moves the
// editor's text cursor and nothing else of it.
#include "core/python/project_modules.h"

#include <QObject>
#include <QRect>
#include <QStringList>
#include <QTextCursor>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QAbstractItemView;
class QCompleter;
class QPlainTextEdit;
class QStringListModel;
class QTimer;

namespace ostrel {

class EnvironmentModules;
class SignatureTip;
struct MemberCompletion;

// Where the open file stands, for the modules it imports.
struct CompletionContext
{
    QString file_path;      // empty for an untitled text
    QString project_folder; // empty without a project
    QString interpreter;    // the project environment's interpreter; empty without one
};

class CompletionController : public QObject
{
    Q_OBJECT
public:
    // The popup shows at most this many rows; a longer list scrolls.
    static constexpr int MAX_VISIBLE_ROWS = 12;
    // Texts up to this many characters get their member list and signature inside the key;
    // longer ones on a worker thread, the popup or tip following when the answer is in.
    static constexpr int INLINE_ANALYSIS_CHARS = 64 * 1024;
    // Beyond this many characters (some 60,000 lines) neither the member lists nor the tip are
    // worked out: one analysis of such a text costs more than the budget of many keys. The
    // module lists after "<module>." stay.
    static constexpr int MAX_ANALYSIS_CHARS = 2 * 1024 * 1024;
    // In a longer text the tip follows the caret once the keys pause this long, so that a burst
    // of keys inside a call costs one analysis, not one per key.
    static constexpr int LONG_TEXT_TIP_DELAY_MS = 150;

    explicit CompletionController(QPlainTextEdit *editor);
    ~CompletionController() override;

    // Tells where the open file, its project and the project's environment are; asked at each
    // "<module>." that the build-time lists do not know.
    void set_context_provider(std::function<CompletionContext()> provider) { _context = std::move(provider); }
    // The children that import environment packages (tests wait on its signals).
    EnvironmentModules *environment_modules() const { return _environment_modules; }
    SignatureTip *signature_tip() const { return _tip; }
    // The placeholder row shown while a module's names are being read.
    static QString loading_text();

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
    // A "." has just gone in: offers the members of the value before it when its type is evident,
    // or the module's names when "<module>." stands before the caret.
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
    // A member list on offer after the "." at `dot`: while the caret's word starts right after
    // that ".", the popup lists these names instead of the ranked list.
    struct Offer
    {
        QTextCursor dot;   // at the "."
        QString receiver;  // the line's text before the "." when the list was made
        QStringList names; // empty while loading
        QString module;    // the module whose names are being read, while loading
        bool loading = false;
    };

    QString _word_under_cursor() const;
    void _show();
    void _position();
    QRect _geometry();
    // The position of the "." that the word under the cursor (possibly empty) directly follows,
    // or -1.
    int _dot_before_word() const;
    // The module name, dotted ones ("os.path") included, when the word under the cursor (possibly
    // empty) directly follows "<module>." for a module with an attribute list; else empty.
    QString _module_before_word() const;
    // Whether the offer stands: its "." is still there, after the same text of its line, and the
    // word at the caret follows it.
    bool _offer_active() const;
    // Whether the popup has something to complete: a word under the cursor, or the cursor right
    // after a "." whose member list is on offer.
    bool _has_context() const;
    // Works out what follows the "." before the word at the caret and offers it: at once for a
    // small text, else when the worker's answer is in. Then shows the popup with the word typed.
    // Returns false when no member list stands there (the caller shows the ranked list).
    bool _offer_members_here();
    // The member list of an analysis answer, with the names of modules the tables do not know.
    void _take_members(const QTextCursor &dot, const std::optional<MemberCompletion> &members);
    void _set_offer(Offer offer);
    void _offer_ranked_list();
    void _on_model_reset();
    // An environment module's names are in: the offer waiting for them shows them.
    void _module_loaded(const QString &interpreter, const QString &module);
    // The folders a project module is looked for in: the file's own, then the project's.
    QStringList _module_folders() const;
    // The signature tip follows the caret (after every edit and caret move).
    void _schedule_tip();
    void _update_tip();
    void _place_tip();
    // The caret line's top-left and bottom-left corners, on the screen.
    std::pair<QPoint, QPoint> _caret_line_corners() const;
    // The screen area popups may use near `point` (the test's override, else its screen's).
    QRect _available_screen(const QPoint &point) const;

    QPlainTextEdit *_editor;
    QStringListModel *_model = nullptr;
    QCompleter *_completer = nullptr;
    bool _positioning = false;
    // The user moved the highlight with the keys since the popup opened or was last filtered.
    bool _chosen_with_keys = false;
    std::optional<QRect> _screen_override;
    std::optional<Offer> _offer; // the member list on offer, else the model holds the ranked list
    QStringList _ranked_backup;  // the model's list from before the offer replaced it
    bool _setting_module_attributes = false;
    std::function<CompletionContext()> _context;
    ProjectModules _project_modules;
    EnvironmentModules *_environment_modules = nullptr;
    // One worker for the analysis of long texts; waited for on destruction.
    QThreadPool _pool;
    // The newest request of each kind; the worker skips a request already superseded, and an
    // older answer is dropped.
    std::atomic<int> _member_request = 0;
    QTextCursor _pending_dot; // the "." the worker's newest answer is for
    SignatureTip *_tip = nullptr;
    // What the tip was last worked out for: the caret's line, the line count, a selection, the
    // line without its word characters and spaces, and how much of that stands before the caret.
    struct TipKey
    {
        int block = -1;
        int blocks = 0;
        bool selection = false;
        QString skeleton;
        int before = 0;
        bool operator==(const TipKey &) const = default;
    };
    std::optional<TipKey> _tip_key;
    QTimer *_tip_timer = nullptr;
    std::atomic<int> _tip_request = 0;
    QString _dismissed_tip; // the signature Escape closed, until the caret leaves its call
};

} // namespace ostrel
