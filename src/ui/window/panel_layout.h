#pragma once
// PanelLayout: which panels are minimised or maximised, where the bottom tabs sit, and the one
// routine that applies that state to the window's splitters. Every operation changes the state
// and re-applies the whole layout from it, which also replaces splitter positions dragged by hand.
#include <QObject>
#include <QString>

#include <optional>

class QPushButton;
class QSplitter;
class QStackedWidget;
class QTabWidget;
class QWidget;

namespace ostrel {

class TerminalPanel;

class PanelLayout : public QObject
{
    Q_OBJECT
public:
    // Where the Output and Terminal tabs sit beside the editor.
    enum class Orientation { Below, Right };
    // The panels that can be maximised.
    enum class Pane { Explorer, Output, Terminal, Variables };

    // The widgets the layout arranges; all are owned by the window and outlive this object.
    struct Widgets
    {
        QWidget *window = nullptr;
        QSplitter *main_splitter = nullptr;
        QSplitter *editor_and_output = nullptr;
        QStackedWidget *editor_stack = nullptr;
        QWidget *editor_page = nullptr;
        QWidget *explorer = nullptr;
        QTabWidget *bottom_tabs = nullptr;
        QWidget *output_page = nullptr;
        TerminalPanel *terminal = nullptr;
        QPushButton *orientation_button = nullptr;
        // The debugger's Variables tab.
        QWidget *variables_page = nullptr;
    };

    PanelLayout(const Widgets &widgets, QObject *parent = nullptr);

    // Re-applies the current state; every layout operation ends on the editor page.
    void apply();
    void minimize_explorer();
    void minimize_bottom();
    // The second press for the same pane restores.
    void toggle_maximized(Pane pane);
    void show_explorer();
    // Shows the bottom tabs with the Output (Pane::Output), Terminal or Variables tab current.
    void show_bottom(Pane tab);
    // Nothing minimised or maximised.
    void restore_default();
    void toggle_orientation();

    Orientation orientation() const { return _orientation; }
    std::optional<Pane> maximized_pane() const { return _maximized_pane; }
    bool explorer_minimized() const { return _explorer_minimized; }
    bool bottom_minimized() const { return _bottom_minimized; }

signals:
    // A status-bar message for the user.
    void message(const QString &text);

private:
    // Requests the splitter sizes of the size rule for the window's current width and height.
    void _apply_sizes();
    void _set_current_tab(Pane tab);

    Widgets _w;
    std::optional<Pane> _maximized_pane;
    bool _explorer_minimized = false;
    bool _bottom_minimized = false;
    Orientation _orientation = Orientation::Below;
};

} // namespace ostrel
