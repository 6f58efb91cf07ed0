// Opening and saving files one after another in fresh windows, as a learner does during a
// session: the program must stay alive. Run under valgrind to see the memory errors directly.
#include "flow_support.h"

class TstFlowOpening : public QObject
{
    Q_OBJECT
private slots:
    void opening_and_saving_files_keeps_the_program_alive()
    {
        for (int round = 0; round < 30; ++round) {
            QTemporaryDir dir(QDir::homePath() + QStringLiteral("/open-XXXXXX"));
            const QString path = dir.path() + QStringLiteral("/hello.py");
            QVERIFY(write_bytes(path, "print('hello')\n"));
            ScriptedDialogs::install();
            MainWindow window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.open_file(path);
            for (int i = 0; i < 20; ++i) {
                window.editor->insertPlainText(QStringLiteral("y"));
                QVERIFY(window.save_file());
                QTest::qWait(5);
            }
            QCOMPARE(bytes_of(path), QByteArray(20, 'y') + "print('hello')\n");
        }
    }
};

OSTREL_TEST_MAIN(TstFlowOpening)
#include "tst_flow_opening.moc"
