// The terminal panel with a real shell: prompt, built-in commands, history, running commands,
// input to them, Ctrl+C with the command's children, failed starts and the keyboard focus.
#include "ui/run/inline_output.h"
#include "ui/run/terminal.h"
#include "process_test_support.h"
#include "test_support.h"
#include "unprivileged_access.h"
#include "ui/window/theme.h"

#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <optional>

using namespace ostrel;

namespace {

// The result ends with a blank, so for "/tmp" it is "[/tmp] $ ". Checks with endsWith(prompt(...))
// therefore fail as soon as one character stands after the prompt.
QString prompt(const QString &folder)
{
    return QStringLiteral("[%1] $ ").arg(folder);
}

} // namespace

// init() gives each test a new panel and a new folder tree. Tests reach the panel in two ways:
// type_line() sends keys to the view, as a user would, while run_command() hands over a command
// directly, even while another runs. Commands in the shell end later, from the event loop, so
// tests poll idle_with_prompt() or the text with QTRY_ macros; what the panel handles itself can
// be checked at once.
class TstTerminal : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void first_prompt_is_green_and_open();
    void empty_line_gives_a_new_prompt();
    void colours_of_errors_prompts_and_typing();
    void cd_data();
    void cd();
    void typed_cd_moves_the_prompt();
    void clear_commands_data();
    void clear_commands();
    void history_walk();
    void second_command_is_refused();
    void ctrl_c_data();
    void ctrl_c();
    void lines_typed_while_running_go_to_the_command();
    void type_ahead_survives_output();
    void output_never_steals_the_focus();
    void shell_command_data();
    void shell_command();
    void python_runs_interactive();
    void ctrl_c_interrupts_interactive_python();
    void split_character_arrives_whole();
    void flood_of_output_arrives_whole_and_in_order();
    void missing_shell_is_reported();
    void set_working_directory();
    void no_command_outlives_the_panel();
    void background_jobs_end_with_the_panel();

private:
    // Looks the view up by its object name on each call, so nothing goes stale between tests. It
    // needs a live _terminal: a test that has deleted the panel must not call this or text().
    InlineInputOutput *view() const { return _terminal->findChild<InlineInputOutput *>("terminal_output"); }
    QString text() const { return view()->toPlainText(); }
    // The keys go to the view itself, and Return submits whatever the input then holds. After an
    // Up key, type_line("") therefore runs the recalled command.
    void type_line(const QString &line)
    {
        QTest::keyClicks(view(), line);
        QTest::keyClick(view(), Qt::Key_Return);
    }
    // Holds only when no command runs, the text ends with the prompt of the current folder and
    // input is open. Characters typed after the prompt make it false again, so wait on it before
    // typing.
    bool idle_with_prompt() const
    {
        return !_terminal->is_running() && text().endsWith(prompt(_terminal->working_directory()))
            && view()->input_open();
    }
    qint64 start_sleep_with_grandchild();

    QTemporaryDir *_dir = nullptr;
    QString _root;
    // Has no parent, so the fixture owns it. A test that deletes it early must set it to nullptr,
    // or cleanup() deletes it a second time.
    TerminalPanel *_terminal = nullptr;
};

void TstTerminal::initTestCase()
{
    // The environment set here is the test process's own and lasts for all tests. A
    // PYTHONUNBUFFERED left over from the caller could change when output of the Python commands
    // arrives.
    qunsetenv("PYTHONUNBUFFERED");
    qputenv("SHELL", "/bin/sh");
    // Debian's interpreter first: python3 on PATH may be a slow wrapper script here.
    qputenv("PATH", "/usr/bin:" + qgetenv("PATH"));
    QVERIFY(QFileInfo::exists("/bin/sh"));
}

void TstTerminal::init()
{
    _dir = new QTemporaryDir;
    // The canonical path has symbolic links resolved. The panel shows resolved folders in its
    // prompt, so a temporary directory reached through a link would otherwise not compare equal.
    _root = QFileInfo(_dir->path()).canonicalFilePath();
    QDir(_root).mkpath("sub");
    QDir(_root).mkpath("my dir");
    QFile::link(_root + "/my dir", _root + "/link");
    // The "cd ~/x" row needs this folder in the home directory. It lies outside _dir, so cleanup()
    // does not remove it; mkpath() also succeeds when it is already there.
    QDir(QDir::homePath()).mkpath("x");
    _terminal = new TerminalPanel;
}

void TstTerminal::cleanup()
{
    // The panel goes before the folder, because its commands may still be running there.
    delete _terminal;
    _terminal = nullptr;
    delete _dir;
    _dir = nullptr;
}

// Starts a shell with a background sleep and returns the sleep's process id, or -1 if none is
// shown within 10 s. The "wait" keeps the shell running, so the panel has a child and a grandchild
// to end.
qint64 TstTerminal::start_sleep_with_grandchild()
{
    _terminal->run_command("sleep 100 & echo pid:$!; wait");
    // The newline in the pattern makes sure that the whole number has arrived; output may come in
    // pieces, and "pid:12" could be the start of "pid:1234\n".
    if (!QTest::qWaitFor([this] { return text().contains(QRegularExpression("pid:\\d+\\n")); }, 10000))
        return -1;
    return QRegularExpression("pid:(\\d+)").match(text()).captured(1).toLongLong();
}

void TstTerminal::first_prompt_is_green_and_open()
{
    QCOMPARE(text(), prompt(QDir::homePath()));
    QTextCursor probe(view()->document());
    // A cursor's charFormat() describes the character before it, so position 1 reads the first
    // character of the prompt.
    probe.setPosition(1);
    QCOMPARE(probe.charFormat().foreground().color(), theme_colour(ThemeColour::Prompt));
    QVERIFY(view()->input_open());
    // Input begins right at the end of the text, so the prompt is not part of what gets submitted.
    QCOMPARE(*view()->input_start(), int(text().size()));
    QVERIFY(!view()->interrupt_enabled());
}

namespace {

// The colour of the character at position in the view.
QString colour_of(const QPlainTextEdit *view, int position)
{
    QTextCursor cursor(view->document());
    // One further on, since charFormat() looks at the character before the cursor: for the
    // character at 0 the cursor stands at 1.
    cursor.setPosition(position + 1);
    return cursor.charFormat().foreground().color().name();
}

} // namespace

// An error line is red and nothing after it is: the next prompt is the prompt colour, the command
// the learner types is blue.
void TstTerminal::colours_of_errors_prompts_and_typing()
{
    _terminal->set_working_directory(_root);
    view()->setFocus();
    type_line("echo before; ls nofile; echo after; python3 -c 'raise ValueError(1)'");
    // The typed command holds "ValueError(1)", so the form with the colon can only come from
    // Python's traceback. The searches below use the same trick: "before\n" skips the typed
    // "before;", and "nofile': No such file" skips the typed "nofile;".
    QTRY_VERIFY_WITH_TIMEOUT(idle_with_prompt() && text().contains("ValueError: 1"), 20000);
    const QString shown = text();
    const int error = int(shown.indexOf("nofile': No such file"));
    QVERIFY2(error > 0, qPrintable(shown));
    QCOMPARE(colour_of(view(), error), theme_colour(ThemeColour::OutputError).name());
    QCOMPARE(colour_of(view(), int(shown.indexOf("before\n"))), theme_colour(ThemeColour::Output).name());
    QCOMPARE(colour_of(view(), int(shown.indexOf("after\n"))), theme_colour(ThemeColour::Output).name());
    QCOMPARE(colour_of(view(), int(shown.indexOf("ValueError: 1"))), theme_colour(ThemeColour::OutputError).name());
    const int last_prompt = int(shown.lastIndexOf(prompt(_root)));
    QCOMPARE(colour_of(view(), last_prompt), theme_colour(ThemeColour::Prompt).name());
    // The prompt ends in "$ ", so size - 2 is the dollar sign.
    QCOMPARE(colour_of(view(), int(shown.size()) - 2), theme_colour(ThemeColour::Prompt).name());

    QTest::keyClicks(view(), "echo typed");
    // shown was read before the typing, so its size is the index of the first typed character; the
    // next check looks at the last one.
    QCOMPARE(colour_of(view(), int(shown.size())), theme_colour(ThemeColour::Answer).name());
    QCOMPARE(colour_of(view(), int(text().size()) - 1), theme_colour(ThemeColour::Answer).name());
}

void TstTerminal::empty_line_gives_a_new_prompt()
{
    type_line("   ");
    const QString home = prompt(QDir::homePath());
    // The typed blanks stay visible on their line, but the line counts as empty: a new prompt
    // follows and, as checked below, nothing enters the history.
    QCOMPARE(text(), home + "   \n" + home);
    type_line("");
    QCOMPARE(text(), home + "   \n" + home + "\n" + home);
    QVERIFY(_terminal->history().isEmpty());
}

void TstTerminal::cd_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<QString>("folder"); // "<root>" and "<home>" are replaced
    QTest::addColumn<QString>("message");
    QTest::newRow("parent folder") << "cd .." << true << "<root>" << "";
    QTest::newRow("cd alone goes home") << "  cd  " << true << "<home>" << "";
    QTest::newRow("tilde path") << "cd ~/x" << true << "<home>/x" << "";
    QTest::newRow("quoted name with a space") << "cd '../my dir'" << true << "<root>/my dir" << "";
    QTest::newRow("escaped space") << "cd ../my\\ dir" << true << "<root>/my dir" << "";
    QTest::newRow("absolute path") << "cd <root>" << true << "<root>" << "";
    QTest::newRow("symbolic link is followed") << "cd ../link" << true << "<root>/my dir" << "";
    // cd() makes sub/back a link to <root>/my dir, whose parent is <root>. Shortening "back/.." as
    // text would leave <root>/sub instead.
    QTest::newRow("a link is followed before ..") << "cd back/.." << true << "<root>" << "";
    QTest::newRow("missing folder is named") << "cd missing" << true << "<root>/sub"
                                             << "cd: no such directory: <root>/sub/missing";
    // The message names the cleaned absolute path, not the words typed: "../sub/../f.txt" seen
    // from <root>/sub becomes <root>/f.txt.
    QTest::newRow("a file is not a folder") << "cd ../sub/../f.txt" << true << "<root>/sub"
                                            << "cd: no such directory: <root>/f.txt";
    // In the rows that go to the shell, a cd could only move that shell's own process, so the
    // panel's folder stays <root>/sub.
    QTest::newRow("two words go to the shell") << "cd a b" << false << "<root>/sub" << "";
    QTest::newRow("unclosed quote goes to the shell") << "cd \"my dir" << false << "<root>/sub" << "";
    QTest::newRow("cd with a tab goes to the shell") << "cd\t.." << false << "<root>/sub" << "";
    QTest::newRow("a longer word is no cd") << "cdx .." << false << "<root>/sub" << "";
    // "closed" may be listed but not entered, by anyone but root (and the test runs these as nobody).
    QTest::newRow("a folder that may not be entered") << "cd ../closed" << true << "<root>/sub"
                                                      << "cd: permission denied: <root>/closed";
    // Without the right to enter "closed", nothing inside it can be looked up, and the expected
    // answer is the refusal rather than "no such directory".
    QTest::newRow("a folder inside one that may not be entered")
        << "cd ../closed/inner" << true << "<root>/sub" << "cd: permission denied: <root>/closed/inner";
}

void TstTerminal::cd()
{
    QFETCH(QString, command);
    QFETCH(bool, handled);
    QFETCH(QString, folder);
    QFETCH(QString, message);
    const auto fill = [this](QString s) {
        return s.replace("<root>", _root).replace("<home>", QFileInfo(QDir::homePath()).canonicalFilePath());
    };
    QFile(_root + "/f.txt").open(QIODevice::WriteOnly);
    QFile::link(_root + "/my dir", _root + "/sub/back");
    _terminal->set_working_directory(_root + "/sub");
    const QString closed = _root + "/closed";
    QVERIFY(QDir().mkpath(closed + "/inner"));
    // On a folder the execute right is the right to enter it. Leaving it out keeps "closed"
    // listable but shut.
    QVERIFY(QFile::setPermissions(closed, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    // Taken after set_working_directory() has written its prompt, so that text().mid(before) holds
    // only what the command adds.
    const qsizetype before = text().size();
    {
        // Lives only for this block and is filled only for the "closed" rows, so it is destroyed
        // before the permissions are put back and the results checked.
        std::optional<UnprivilegedAccess> unprivileged;
        if (command.contains("closed")) {
            unprivileged.emplace(_root);
            QVERIFY(unprivileged->ok());
        }
        _terminal->run_command(fill(command));
    }
    // The folder must be open again, or the temporary directory could not be deleted with "inner"
    // in it.
    QVERIFY(QFile::setPermissions(closed, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    // A cd the panel handles starts no shell.
    QCOMPARE(!_terminal->is_running(), handled);
    QTRY_VERIFY_WITH_TIMEOUT(!_terminal->is_running(), 10000);
    QCOMPARE(_terminal->working_directory(), fill(folder));
    const QString shown = text().mid(before);
    QVERIFY2(shown.endsWith(prompt(fill(folder))), qPrintable(shown));
    if (handled && message.isEmpty())
        QCOMPARE(shown, "\n" + prompt(fill(folder)));
    else if (handled)
        QVERIFY2(shown.endsWith("\n" + fill(message) + "\n" + prompt(fill(folder))), qPrintable(shown));
}

void TstTerminal::typed_cd_moves_the_prompt()
{
    _terminal->set_working_directory(_root + "/sub");
    type_line("cd ..");
    QVERIFY(text().endsWith(prompt(_root + "/sub") + "cd ..\n" + prompt(_root)));
    QVERIFY(!_terminal->is_running());
    // A cd handled by the panel is recorded in the history like a command for the shell.
    QCOMPARE(_terminal->history(), QStringList{"cd .."});
}

void TstTerminal::clear_commands_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("clear") << "clear";
    QTest::newRow("ost c") << "ost c";
}

void TstTerminal::clear_commands()
{
    QFETCH(QString, command);
    // Puts a second prompt in the view, so that the clearing has something to remove: exactly one
    // prompt must be left.
    type_line("");
    type_line(command);
    QCOMPARE(text(), prompt(QDir::homePath()));
    QVERIFY(!_terminal->is_running());

    // Case matters: "Clear" is left to the shell, which knows no such command.
    type_line("Clear");
    QVERIFY(_terminal->is_running());
    QTRY_VERIFY(idle_with_prompt());
    QVERIFY(text().contains("not found"));
}

void TstTerminal::history_walk()
{
    InlineInputOutput *view = this->view();
    QTest::keyClick(view, Qt::Key_Up);
    QCOMPARE(view->input_text(), QString());
    type_line("ost c");
    type_line("clear");
    // With "ost c" and "clear" recorded, Up gives "clear", then "ost c", and a third Up stays at
    // the oldest. Down returns to "clear", and one more Down leaves the input empty.
    const QStringList walk = {"clear", "ost c", "ost c", "clear", ""};
    const QList<Qt::Key> keys = {Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Down, Qt::Key_Down};
    for (int i = 0; i < keys.size(); ++i) {
        QTest::keyClick(view, keys[i]);
        QCOMPARE(view->input_text(), walk[i]);
    }
    QTest::keyClick(view, Qt::Key_Up);
    type_line(""); // runs "clear" again, so the history gets it twice
    QCOMPARE(_terminal->history(), (QStringList{"ost c", "clear", "clear"}));
    // The recorded command puts the walk back at the newest entry.
    QTest::keyClick(view, Qt::Key_Up);
    QCOMPARE(view->input_text(), QStringLiteral("clear"));
}

void TstTerminal::second_command_is_refused()
{
    type_line("sleep 100");
    QVERIFY(_terminal->is_running());
    // Typed text would go to the running sleep as its input, so the second command is handed over
    // directly. It is refused, yet still enters the history.
    _terminal->run_command("echo second");
    const QString home = prompt(QDir::homePath());
    QVERIFY2(text().endsWith("\n(A command is already running, please wait.)\n" + home), qPrintable(text()));
    QCOMPARE(_terminal->history(), (QStringList{"sleep 100", "echo second"}));
    QVERIFY(_terminal->is_running());
    QVERIFY(!text().contains("second\n"));
    _terminal->stop();
    QTRY_VERIFY(!_terminal->is_running());
}

void TstTerminal::ctrl_c_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("selection");
    QTest::newRow("running, text selected: copies and keeps running") << true << true;
    QTest::newRow("running, nothing selected, twice: ends the command and its children") << true << false;
    QTest::newRow("idle, nothing selected: nothing happens") << false << false;
}

void TstTerminal::ctrl_c()
{
    QFETCH(bool, running);
    QFETCH(bool, selection);
    InlineInputOutput *view = this->view();
    qint64 grandchild = -1;
    if (running) {
        grandchild = start_sleep_with_grandchild();
        QVERIFY(grandchild > 0);
        QVERIFY(process_alive(grandchild));
    }
    if (selection) {
        QTextCursor cursor(view->document());
        // Positions 1 to 5 select four characters, the same as before.mid(1, 4): from "[/home/u] $
        // " that is "/hom".
        cursor.setPosition(1);
        cursor.setPosition(5, QTextCursor::KeepAnchor);
        view->setTextCursor(cursor);
    }
    // A known clipboard text shows whether Ctrl+C copied: it must still be there when nothing is
    // selected.
    QGuiApplication::clipboard()->setText("before");
    const QString before = text();
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), selection ? before.mid(1, 4) : QStringLiteral("before"));
    // The first interrupts, the second within 2 s ends the whole group (the background sleep
    // ignores the interrupt, as jobs started with & do).
    if (running && !selection)
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    if (running && selection) {
        QVERIFY(_terminal->is_running());
        _terminal->stop();
    }
    if (running) {
        QTRY_VERIFY(idle_with_prompt());
        // Checked separately, because the prompt only shows that the shell has ended, not its
        // background sleep.
        QTRY_VERIFY(!process_alive(grandchild));
        QVERIFY(!view->interrupt_enabled());
    } else {
        QCOMPARE(text(), before);
    }
}

void TstTerminal::lines_typed_while_running_go_to_the_command()
{
    // A command that reads its standard input forever gets each typed line and ends on Ctrl+C.
    type_line("cat");
    QVERIFY(_terminal->is_running());
    QTest::keyClicks(view(), "hello ");
    view()->insertPlainText("\u00e9"); // QTest types ASCII only
    QTest::keyClick(view(), Qt::Key_Return);
    // The line appears twice, once as typed and once as the answer of cat. Such lines are input,
    // so only "cat" is in the history.
    QTRY_VERIFY(text().endsWith("cat\nhello \u00e9\nhello \u00e9\n"));
    QVERIFY(view()->input_open());
    QCOMPARE(_terminal->history(), QStringList{"cat"});
    QTest::keyClick(view(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(view(), Qt::Key_C, Qt::ControlModifier);
    QTRY_VERIFY(idle_with_prompt());
}

void TstTerminal::type_ahead_survives_output()
{
    type_line("for i in 1 2 3; do echo line$i; sleep 0.2; done; read answer; echo got:$answer");
    QTRY_VERIFY(text().contains("line1\n"));
    QTest::keyClicks(view(), "abc");
    QTRY_VERIFY(text().contains("line3\n"));
    // The output that came after the typing was inserted before the unfinished input, which stays
    // last and unsplit until Return sends it to read.
    QVERIFY2(text().endsWith("line3\nabc"), qPrintable(text()));
    QCOMPARE(view()->input_text(), QStringLiteral("abc"));
    QTest::keyClick(view(), Qt::Key_Return);
    QTRY_VERIFY(idle_with_prompt());
    QVERIFY(text().contains("line3\nabc\ngot:abc\n"));
}

void TstTerminal::output_never_steals_the_focus()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *editor = new QLineEdit(&window);
    layout->addWidget(editor);
    _terminal->setParent(&window);
    layout->addWidget(_terminal);
    window.show();
    // A widget gets the keyboard focus only in an active window, so the focus checks depend on
    // this wait.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    editor->setFocus();
    QTRY_VERIFY(editor->hasFocus());

    _terminal->run_command("echo one; sleep 0.1; echo two");
    QTRY_VERIFY(idle_with_prompt());
    QVERIFY(text().contains("one\ntwo\n"));
    QVERIFY(editor->hasFocus());
    _terminal->set_working_directory(_root);
    QVERIFY(editor->hasFocus());

    _terminal->focus_input();
    QVERIFY(view()->hasFocus());
    // With the focus in the terminal, the prompt after a command keeps it there.
    type_line("true");
    QTRY_VERIFY(idle_with_prompt());
    QVERIFY(view()->hasFocus());
    // Takes the panel back before the local window is destroyed, which would delete it as a child
    // and leave cleanup() with a dangling pointer.
    _terminal->setParent(nullptr);
}

void TstTerminal::shell_command_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("line");
    // With a pipe instead of a terminal as its input, Python reads everything up to the end before
    // running it; -i makes it prompt and answer line by line.
    QTest::newRow("python becomes interactive") << "python" << "python -i";
    QTest::newRow("python3 with blanks") << " python3 " << "python3 -i";
    QTest::newRow("py") << "py" << "py -i";
    QTest::newRow("a script is left alone") << "python my.py" << "python my.py";
    QTest::newRow("other commands are left alone") << "ls -l" << "ls -l";
}

void TstTerminal::shell_command()
{
    QFETCH(QString, command);
    QFETCH(QString, line);
    const ShellCommand shell = TerminalPanel::shell_command(command);
    QCOMPARE(shell.program, QStringLiteral("/bin/sh"));
    QCOMPARE(shell.arguments, (QStringList{"-c", line}));
}

void TstTerminal::python_runs_interactive()
{
    type_line("python3");
    QTRY_VERIFY_WITH_TIMEOUT(text().endsWith(">>> "), 10000);
    type_line("print(6 * 7)");
    QTRY_VERIFY(text().contains("print(6 * 7)\n42\n>>> "));
    type_line("exit()");
    QTRY_VERIFY(idle_with_prompt());
}

void TstTerminal::ctrl_c_interrupts_interactive_python()
{
    type_line("python3");
    QTRY_VERIFY_WITH_TIMEOUT(text().endsWith(">>> "), 10000);
    // Every Ctrl+C comes after the time in which a second one would end the session.
    _terminal->set_second_interrupt_ms(0);
    type_line("import time; print('sleeping', flush=True); time.sleep(100)");
    // The newlines on both sides match only the printed word, not the quoted one in the typed
    // line. It shows that the code is running, so the interrupt does not come too early.
    QTRY_VERIFY_WITH_TIMEOUT(text().contains("\nsleeping\n"), 5000);
    QTest::keyClick(view(), Qt::Key_C, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(text().contains("KeyboardInterrupt"), 5000);
    QTRY_VERIFY(text().endsWith(">>> "));
    QVERIFY(_terminal->is_running());
    type_line("print(6 * 7)");
    QTRY_VERIFY(text().contains("print(6 * 7)\n42\n>>> "));
    // At the prompt the interpreter answers a Ctrl+C with a new prompt, and goes on.
    QTest::keyClick(view(), Qt::Key_C, Qt::ControlModifier);
    QTRY_COMPARE(text().count("KeyboardInterrupt"), 2);
    QTRY_VERIFY(text().endsWith(">>> "));
    QVERIFY(_terminal->is_running());
    _terminal->stop();
    QTRY_VERIFY(idle_with_prompt());
}

void TstTerminal::split_character_arrives_whole()
{
    type_line("printf 'caf\\303'; sleep 0.3; printf '\\251\\n'");
    QTRY_VERIFY(idle_with_prompt());
    QVERIFY2(text().contains("\ncaf\u00e9\n"), qPrintable(text()));
    QVERIFY(!text().contains(QChar::ReplacementCharacter));
}

void TstTerminal::flood_of_output_arrives_whole_and_in_order()
{
    // The command's output pipe is enlarged so that it need not wait for every read; where the
    // system allows a pipe of 1 MiB, the command sees one.
    type_line("python3 -c \"import fcntl; print('pipe', fcntl.fcntl(1, 1032))\"");
    QTRY_VERIFY_WITH_TIMEOUT(idle_with_prompt(), 10000);
    QFile max_size("/proc/sys/fs/pipe-max-size");
    // Where the limit cannot be read or is below 1048576 bytes, the size of the pipe is not
    // checked.
    if (max_size.open(QIODevice::ReadOnly) && max_size.readAll().trimmed().toInt() >= (1 << 20))
        QVERIFY2(text().contains("\npipe 1048576\n"), qPrintable(text()));

    // Within the view's limit of lines, every one is kept.
    type_line("seq 1 90000");
    QTRY_VERIFY_WITH_TIMEOUT(idle_with_prompt(), 20000);
    QString expected;
    for (int i = 1; i <= 90000; ++i)
        expected += QString::number(i) + u'\n';
    const QString shown = text();
    // 12 is the length of "seq 1 90000\n", so start is the first character of output. The expected
    // text has 528894 characters: 18 + 270 + 3600 + 45000 + 480006 for the numbers of one to five
    // digits, newlines included.
    const qsizetype start = shown.indexOf(QStringLiteral("seq 1 90000\n")) + 12;
    QCOMPARE(shown.mid(start, expected.size()), expected);
    QCOMPARE(shown.mid(start + expected.size()), prompt(_terminal->working_directory()));
}

void TstTerminal::missing_shell_is_reported()
{
    qputenv("SHELL", "/no/such/shell");
    QSignalSpy failed(_terminal, &TerminalPanel::command_failed_to_start);
    type_line("echo hi");
    // Restored before the first check, since a failing check leaves the function and later tests
    // would inherit the wrong shell.
    qputenv("SHELL", "/bin/sh");
    QTRY_COMPARE(failed.size(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("echo hi"));
    QVERIFY(idle_with_prompt());
    QVERIFY(text().contains("Could not start /no/such/shell: "));
    QVERIFY(!view()->interrupt_enabled());
    // A failed start must leave the panel usable: the next command runs as usual.
    type_line("echo again");
    QTRY_VERIFY(text().contains("\nagain\n"));
}

void TstTerminal::set_working_directory()
{
    const QString home = prompt(QDir::homePath());
    _terminal->set_working_directory(_root + "/no such folder");
    // A folder that does not exist is ignored without a message. Setting the current folder again,
    // as below, adds a prompt and keeps the earlier text.
    QCOMPARE(text(), home);
    _terminal->set_working_directory(QDir::homePath());
    QCOMPARE(text(), home + "\n" + home);

    // Another folder while a command runs: the command is killed and the view cleared at once;
    // the command's end adds one more prompt later.
    const qint64 grandchild = start_sleep_with_grandchild();
    QVERIFY(grandchild > 0);
    _terminal->set_working_directory(_root + "/sub/..");
    // Compared without waiting, because the view is cleared within the call, while the killed
    // command's end is only noticed later.
    QCOMPARE(text(), prompt(_root));
    QTRY_VERIFY(!_terminal->is_running());
    QTRY_COMPARE(text(), prompt(_root) + "\n" + prompt(_root));
    QTRY_VERIFY(!process_alive(grandchild));
}

void TstTerminal::no_command_outlives_the_panel()
{
    const qint64 grandchild = start_sleep_with_grandchild();
    QVERIFY(grandchild > 0);
    delete _terminal;
    _terminal = nullptr;
    QTRY_VERIFY(!process_alive(grandchild));
}

void TstTerminal::background_jobs_end_with_the_panel()
{
    // The shell ends at once; its background job stays in the command's process group.
    type_line("sleep 301 & echo pid:$!");
    QTRY_VERIFY_WITH_TIMEOUT(idle_with_prompt() && text().contains(QRegularExpression("pid:\\d+\\n")), 10000);
    const qint64 background = QRegularExpression("pid:(\\d+)").match(text()).captured(1).toLongLong();
    type_line("echo next");
    QTRY_VERIFY_WITH_TIMEOUT(idle_with_prompt() && text().contains("\nnext\n"), 10000);
    // Neither the end of its shell nor a further command ends the job; only deleting the panel
    // may.
    QVERIFY(process_alive(background));
    delete _terminal;
    _terminal = nullptr;
    // One second is far less than the 301 s of the sleep, so the job cannot have ended by itself.
    QTRY_VERIFY_WITH_TIMEOUT(!process_alive(background), 1000);
}

OSTREL_TEST_MAIN(TstTerminal)
#include "tst_terminal.moc"
