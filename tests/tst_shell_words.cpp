// Word splitting for the terminal's `cd`, and the tilde expansion of its target.
#include "core/run/shell_words.h"
#include "test_support.h"

#include <pwd.h>

using namespace ostrel;

using OptionalWords = std::optional<QStringList>;
// Checks split_posix_words(), split_windows_words() and expand_tilde(), each with a table of rows
// that a short test function fetches and compares. The splitters return an optional list, which
// keeps a failed split apart from a successful one without words. The declaration here makes that
// type known to Qt's meta-type system, so that it can be a column of test data.
Q_DECLARE_METATYPE(OptionalWords)

class TstShellWords : public QObject
{
    Q_OBJECT
private slots:
    void posix_words_data();
    void posix_words();
    void windows_words_data();
    void windows_words();
    void tilde_data();
    void tilde();
};

namespace {

const OptionalWords FAILS = std::nullopt;

// Builds a successful result: words({}) is a split that found nothing, words({""}) one that found
// a single empty word, and neither equals FAILS.
OptionalWords words(std::initializer_list<QString> list)
{
    return QStringList(list);
}

} // namespace

void TstShellWords::posix_words_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<OptionalWords>("expected");
    QTest::newRow("plain word") << "src" << words({"src"});
    QTest::newRow("blanks separate words") << "a  b\tc" << words({"a", "b", "c"});
    QTest::newRow("nothing gives no words") << "   " << words({});
    QTest::newRow("double quotes group and are removed") << "\"my dir\"" << words({"my dir"});
    QTest::newRow("single quotes group and are removed") << "'my dir'" << words({"my dir"});
    QTest::newRow("backslash escapes a blank") << "my\\ dir" << words({"my dir"});
    // Quotes do not end a word here: a, "b c" and 'd' touch each other and become the one word "ab
    // cd".
    QTest::newRow("quoted parts join their neighbours") << "a\"b c\"'d'" << words({"ab cd"});
    QTest::newRow("escaped quote inside double quotes") << "\"a\\\"b\"" << words({"a\"b"});
    // The text holds a backslash and the letter n, not a line break, and both are kept.
    QTest::newRow("other backslash inside double quotes stays") << "\"a\\nb\"" << words({"a\\nb"});
    QTest::newRow("backslash is literal inside single quotes") << "'a\\b'" << words({"a\\b"});
    QTest::newRow("empty quotes are an empty word") << "\"\"" << words({""});
    QTest::newRow("unclosed double quote fails") << "\"my dir" << FAILS;
    // The apostrophe opens a quote in the middle of the word, and nothing closes it.
    QTest::newRow("unclosed single quote fails") << "it's" << FAILS;
}

void TstShellWords::posix_words()
{
    QFETCH(QString, text);
    QFETCH(OptionalWords, expected);
    QCOMPARE(split_posix_words(text), expected);
}

void TstShellWords::windows_words_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<OptionalWords>("expected");
    QTest::newRow("blanks separate words") << "a b" << words({"a", "b"});
    QTest::newRow("a leading quote keeps both quotes") << "\"my dir\"" << words({"\"my dir\""});
    QTest::newRow("single quotes too") << "'my dir'" << words({"'my dir'"});
    // Under the POSIX rules this quote would open and stay unclosed; here a quote counts only at
    // the start of a word.
    QTest::newRow("quote inside a word is ordinary") << "a\"b c" << words({"a\"b", "c"});
    QTest::newRow("backslashes are ordinary") << "C:\\Users\\x" << words({"C:\\Users\\x"});
    QTest::newRow("unclosed quote fails") << "\"my dir" << FAILS;
}

void TstShellWords::windows_words()
{
    QFETCH(QString, text);
    QFETCH(OptionalWords, expected);
    QCOMPARE(split_windows_words(text), expected);
}

void TstShellWords::tilde_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("expected");
    const QString home = QDir::homePath();
    // The expected home comes from the system's user database, so the test does not assume where
    // root's directory is.
    const passwd *root = ::getpwnam("root");
    QVERIFY(root);
    QTest::newRow("tilde alone") << "~" << home;
    QTest::newRow("tilde and a path") << "~/x/y" << home + "/x/y";
    QTest::newRow("tilde and a user") << "~root/x" << QString::fromLocal8Bit(root->pw_dir) + "/x";
    QTest::newRow("unknown user stays") << "~no_such_user_4711/x" << "~no_such_user_4711/x";
    QTest::newRow("tilde later in the word stays") << "a~/b" << "a~/b";
}

void TstShellWords::tilde()
{
    QFETCH(QString, word);
    QFETCH(QString, expected);
    QCOMPARE(expand_tilde(word), expected);
}

OSTREL_TEST_MAIN(TstShellWords)
#include "tst_shell_words.moc"
