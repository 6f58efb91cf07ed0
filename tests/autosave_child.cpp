// A helper the recovery tests start and kill: a main window (never shown) with the given file
// open, its text growing by one line every 2 ms and its autosave running every 3 ms. After each
// autosave tick it prints the number of lines added so far, so the test knows which text the
// store held last.
#include "ui/editor/editor.h"
#include "ui/window/main_window.h"

#include <QApplication>
#include <QTextCursor>
#include <QTimer>

#include <cstdio>

using namespace ostrel;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    MainWindow window;
    window.open_file(QString::fromLocal8Bit(argv[1]));
    auto *editor = window.findChild<CodeEditor *>(QStringLiteral("editor"));
    auto *autosave = window.findChild<QTimer *>(QStringLiteral("autosave_timer"));
    if (!editor || !autosave)
        return 3;
    int added = 0;
    QTimer typing;
    QObject::connect(&typing, &QTimer::timeout, [&] {
        // An edit as typing makes it (appendPlainText would leave the modified flag alone).
        QTextCursor cursor(editor->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QStringLiteral("\nline %1").arg(++added));
    });
    // Connected after the window's own autosave slot, so this runs once the snapshot is written.
    QObject::connect(autosave, &QTimer::timeout, [&] {
        std::printf("%d\n", added);
        std::fflush(stdout);
    });
    autosave->setInterval(3);
    typing.start(2);
    return app.exec();
}
