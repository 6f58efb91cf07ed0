// Opening an empty file in a fresh window, typing a few lines and pressing Ctrl+R, several times
// over, as learners start their first programs: the program must stay alive. A text cursor freed
// while the document was being replaced once corrupted the heap here; valgrind shows it directly.
#include "flow_support.h"
#include "window_probe.h"

class TstFlowOpening : public QObject
{
    Q_OBJECT
private slots:
    void opening_typing_and_running_keeps_the_program_alive_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Open File of an empty file") << QStringLiteral("open");
        QTest::newRow("New File") << QStringLiteral("new");
    }
    void opening_typing_and_running_keeps_the_program_alive()
    {
        QFETCH(QString, how);
        const QList<QStringList> sessions = {
            {QStringLiteral("x = 3"), QStringLiteral("if x > 1"), QStringLiteral("print(x)")},
            {QStringLiteral("whle True:"), QStringLiteral("break")},
            {QStringLiteral("items = [3, 1]"), QStringLiteral("retrun sortd(items)")},
        };
        for (int round = 0; round < 4; ++round) {
            for (const QStringList &lines : sessions) {
                QTemporaryDir dir(QDir::homePath() + QStringLiteral("/open-XXXXXX"));
                const QString path = dir.path() + QStringLiteral("/mistake.py");
                ScriptedDialogs *dialogs = ScriptedDialogs::install();
                MainWindow window;
                window.show();
                window.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&window));
                if (how == QLatin1String("open")) {
                    QVERIFY(write_bytes(path, QByteArray()));
                    window.open_file(path);
                } else {
                    dialogs->answer(path);
                    window.new_file();
                }
                QCOMPARE(window.current_file_path().value_or(QString()), path);
                editor_of(window)->setFocus();
                flow::type_lines(editor_of(window), lines);
                QTest::keyClick(editor_of(window), Qt::Key_R, Qt::ControlModifier);
                QVERIFY(output_panel_of(window)->toPlainText().startsWith(QStringLiteral("Code Issues")));
            }
        }
    }
};

OSTREL_TEST_MAIN(TstFlowOpening)
#include "tst_flow_opening.moc"
