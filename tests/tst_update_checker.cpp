// The update checker: reading and comparing versions, choosing the release from a listing, and
// the whole request path of the HTTPS client against a local server with a test certificate.
#include "test_support.h"
#include "update_test_server.h"

#include "core/update/update_checker.h"

#include <QJsonArray>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTcpServer>
#include <QThread>

using namespace ostrel;

// Exercises the update check in two ways: table-driven tests feed JSON straight to the parsing
// functions, and others run fetch_latest_release through an Opener, the replaceable step that
// takes a request and a time-out and returns an OpenerResult. Canned openers cover how an answer
// is judged, while HttpsOpener, pointed at one local server shared by the tests, covers redirects,
// limits, time-outs and certificates. The server must exist before the HTTPS tests and their
// tables are run, so initTestCase builds it. The last tests need no network: they cover picking a
// download and naming the platform. The types registered here travel through QVariant, as table
// columns or signal arguments.
Q_DECLARE_METATYPE(ScriptedResponse)
Q_DECLARE_METATYPE(OpenerResult)
Q_DECLARE_METATYPE(ReleaseInfo)

namespace {

// Test JSON is written with single quotes, which become double quotes here.
QByteArray js(QByteArray text)
{
    // The replacement is blind: an apostrophe inside a test text would turn into a double quote
    // and break the JSON.
    return text.replace('\'', '"');
}

// Wraps the text in an array because QJsonDocument wants an array or object at the top level,
// while the tables also hold bare values such as null. The text must hold at least one value, or
// first() is called on an empty array.
QJsonValue json(const QByteArray &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson("[" + text + "]", &error);
    // Aborts the whole run, so that a typing error in a table cannot pass for a rejection by the
    // parser under test.
    if (error.error != QJsonParseError::NoError)
        qFatal("bad JSON in a test table: %s", text.constData());
    return document.array().first();
}

// Flattens the assets to "name=url" strings, in order, so that one QCOMPARE checks names,
// addresses and sequence and prints them readably on failure.
QStringList asset_list(const ReleaseInfo &release)
{
    QStringList out;
    for (const auto &[name, url] : release.assets)
        out << name + "=" + url;
    return out;
}

// The smallest answer that passes the whole check, giving version 1.2.0. Several failing rows
// reuse it, so that only the status, size, timing or certificate can be the reason for their
// failure.
const QByteArray GOOD_LISTING = js(
    "[{'tag_name': 'v1.2.0', 'name': 'Ostrel 1.2', 'body': 'Fixes',"
         "'html_url': 'https://github.com/ostrel-ide/ostrel/releases/tag/v1.2.0', 'assets': []}]");

// A canned opener that answers every request the same way.
Opener answering(OpenerResult result)
{
    // The result is captured by value, so the opener stays usable after the caller's argument is
    // gone. Request and time-out are ignored.
    return [result](const QNetworkRequest &, double) { return result; };
}

} // namespace

// Qt Test runs the private slots in the order they are declared and calls a slot's "_data" partner
// first to fill its table. QFETCH finds a column by the variable's name and needs the same type,
// so renaming either side breaks the test at run time, not at compile time.
class TstUpdateChecker : public QObject
{
    Q_OBJECT

private:
    TestCertificate _certificate;
    // Shared by the HTTPS tests. Its list of requests grows from test to test, so the tests
    // compare its size before and after, not with a fixed number.
    std::unique_ptr<UpdateTestServer> _server;
    // Path plus query of RELEASES_URL, the key under which the tests register the server's answer
    // to the listing request.
    QString _listing_path;

private slots:
    // Runs before all other slots; if a check fails here, Qt Test skips the tests, so they can use
    // _server without a null check.
    void initTestCase()
    {
        _certificate = TestCertificate::make();
        QVERIFY2(_certificate.error.isEmpty(), qPrintable(_certificate.error));
        _server = std::make_unique<UpdateTestServer>(_certificate);
        QVERIFY(_server->listening());
        const QUrl releases(QString::fromLatin1(RELEASES_URL));
        _listing_path = releases.path() + "?" + releases.query();
        // The target of the redirect row. It is registered once, while the listing path gets a new
        // answer from each HTTPS test.
        _server->route("/moved", ScriptedResponse(200, GOOD_LISTING));
    }

    void cleanupTestCase() { _server.reset(); }

    void version_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("expected"); // empty: no version

        QTest::newRow("major only") << QJsonValue("V2") << "2.0.0";
        QTest::newRow("prefix and v") << QJsonValue("Ostrel_v1.4") << "1.4.0";
        QTest::newRow("prefix without v") << QJsonValue("Ostrel_1.4.2") << "1.4.2";
        QTest::newRow("prefix in any case") << QJsonValue("OSTREL_V3.1") << "3.1.0";
        QTest::newRow("leading zeros dropped") << QJsonValue("V01.2") << "1.2.0";
        QTest::newRow("pre-release suffix ignored") << QJsonValue("1.2.3-beta.1") << "1.2.3";
        QTest::newRow("build suffix ignored") << QJsonValue("1.2.3+build7") << "1.2.3";
        QTest::newRow("surrounding white space") << QJsonValue("  v1.2.3\n") << "1.2.3";
        // A version has one to three numbers; a fourth makes the whole text invalid instead of
        // being cut off.
        QTest::newRow("four numbers") << QJsonValue("1.2.3.4") << "";
        QTest::newRow("word before the number") << QJsonValue("release-1") << "";
        // Only "-" or "+" may start a suffix, as in the rows above; a space after the number does
        // not.
        QTest::newRow("suffix without dash") << QJsonValue("1.2.3 beta") << "";
        QTest::newRow("empty dot part") << QJsonValue("1..2") << "";
        QTest::newRow("v alone") << QJsonValue("v") << "";
        QTest::newRow("empty") << QJsonValue("") << "";
        // Arabic-Indic one and two. QChar::isDigit() accepts such characters, so a check built on
        // it alone would let this row through.
        QTest::newRow("non-ASCII digits") << QJsonValue(QString::fromUtf8("\u0661.\u0662")) << "";
        // The first number does not fit in 64 bits; overflow has to give no version, not a wrapped
        // or clamped one.
        QTest::newRow("number too large") << QJsonValue("99999999999999999999999.1") << "";
        // A version has to be a JSON string. As a number, 1.10 and 1.1 would be the same value.
        QTest::newRow("JSON number") << QJsonValue(1.2) << "";
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << "";
        // Undefined is what QJsonObject returns for a key that is not there.
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << "";
    }

    void version()
    {
        QFETCH(QJsonValue, value);
        QFETCH(QString, expected);
        const std::optional<VersionTriple> triple = _version(value);
        // A valid triple prints as three numbers, so the empty string is free to stand for "no
        // version".
        QCOMPARE(triple ? triple->to_string() : QString(), expected);
    }

    void compare_versions_data()
    {
        QTest::addColumn<QJsonValue>("left");
        QTest::addColumn<QJsonValue>("right");
        QTest::addColumn<int>("expected"); // 2: no comparison

        QTest::newRow("newer minor") << QJsonValue("1.2.0") << QJsonValue("1.1.0") << 1;
        QTest::newRow("older patch") << QJsonValue("1.1.0") << QJsonValue("v1.1.1") << -1;
        // As text, "1.10" would sort before "1.9.9", since '1' comes before '9'; as numbers, 10
        // beats 9 in the second place.
        QTest::newRow("numbers, not text") << QJsonValue("v1.10") << QJsonValue("1.9.9") << 1;
        QTest::newRow("major decides first") << QJsonValue("2") << QJsonValue("1.99.99") << 1;
        QTest::newRow("missing parts are zero") << QJsonValue("Ostrel_v1.1") << QJsonValue("1.1.0") << 0;
        // A pre-release compares equal to its final version, so moving from 1.2.3-beta to 1.2.3
        // does not count as newer.
        QTest::newRow("suffix does not count") << QJsonValue("1.2.3-beta") << QJsonValue("1.2.3") << 0;
        QTest::newRow("left is no version") << QJsonValue("latest") << QJsonValue("1.0") << 2;
        QTest::newRow("right is no version") << QJsonValue("1.0") << QJsonValue(1.0) << 2;
    }

    void compare_versions()
    {
        QFETCH(QJsonValue, left);
        QFETCH(QJsonValue, right);
        QFETCH(int, expected);
        // The leading :: looks past the test slot of the same name, which would otherwise hide the
        // function under test. The value 2 lies outside the results -1, 0 and 1, so it can mark a
        // missing result.
        QCOMPARE(::compare_versions(left, right).value_or(2), expected);
    }

    void parse_release_data()
    {
        QTest::addColumn<QByteArray>("release");
        QTest::addColumn<QString>("error"); // empty: the release parses
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QStringList>("assets");

        const QString stable = "The latest release is not a stable release.";
        const QString incomplete = "The release metadata is incomplete.";
        // Shared by the rows that parse, because parse_release() compares the page address with
        // this one fixed value instead of a column.
        const QByteArray page = "'html_url': 'https://example.org/r'";

        // The doubled backslashes leave a JSON \n escape in the text, so the body really ends in
        // two line breaks. The expected "Notes" shows that white space is trimmed at both ends.
        QTest::newRow("every field") << js("{'tag_name': 'v1.2', 'name': 'Ostrel 1.2', 'body': '  Notes\\n\\n',"
            "'html_url': 'https://example.org/r', 'draft': false, 'prerelease': false,"
            "'assets': [{'name': 'setup.exe', 'browser_download_url': 'https://example.org/setup.exe'},"
                       "{'name': 'ostrel.pkg.tar.zst', 'browser_download_url': 'https://example.org/o.zst'}]}")
            << "" << "1.2.0" << "Ostrel 1.2" << "Notes"
            << QStringList{"setup.exe=https://example.org/setup.exe", "ostrel.pkg.tar.zst=https://example.org/o.zst"};
        // The tag stands in for the name exactly as written: the name is "V01.2" although the
        // version is normalised to 1.2.0.
        QTest::newRow("name missing: the tag") << js("{'tag_name': 'V01.2', " + page + "}")
            << "" << "1.2.0" << "V01.2" << "" << QStringList();
        QTest::newRow("name null and body null") << js("{'tag_name': '2', 'name': null, 'body': null, " + page + "}")
            << "" << "2.0.0" << "2" << "" << QStringList();
        QTest::newRow("name empty") << js("{'tag_name': 'v3', 'name': '', " + page + "}")
            << "" << "3.0.0" << "v3" << "" << QStringList();
        // Values that are not strings are turned into text instead of failing the release: 12
        // becomes "12" and the object becomes compact JSON.
        QTest::newRow("non-string name and body") << js("{'tag_name': '1.0', 'name': 12, 'body': {'a': [1, true]}, " + page + "}")
            << "" << "1.0.0" << "12" << "{\"a\":[1,true]}" << QStringList();
        // Draft and prerelease are judged by truthiness, not by type: 0 and the empty string count
        // as false here, while 1, 'yes' and [0] further down count as true.
        QTest::newRow("false-like draft and prerelease") << js("{'tag_name': '1.0', 'draft': 0, 'prerelease': '', " + page + "}")
            << "" << "1.0.0" << "1.0" << "" << QStringList();
        // Of six entries two remain. The number 7 is no object, 'a' has no address, the name 1 is
        // no string and the address of 'c' is null, which leaves b and d in their listed order.
        QTest::newRow("malformed assets are dropped, order kept") << js("{'tag_name': '1.0', " + page + ","
            "'assets': [7, {'name': 'a'}, {'name': 1, 'browser_download_url': 'u1'},"
                       "{'name': 'b', 'browser_download_url': 'u2'}, {'name': 'c', 'browser_download_url': null},"
                       "{'name': 'd', 'browser_download_url': 'u3'}]}")
            << "" << "1.0.0" << "1.0" << "" << QStringList{"b=u2", "d=u3"};

        QTest::newRow("not an object") << js("['v1.0']") << stable << "" << "" << "" << QStringList();
        QTest::newRow("draft") << js("{'tag_name': '9.9.9', 'draft': true, " + page + "}") << stable << "" << "" << "" << QStringList();
        QTest::newRow("prerelease as a number") << js("{'tag_name': '2.0', 'prerelease': 1, " + page + "}") << stable << "" << "" << "" << QStringList();
        QTest::newRow("prerelease as a string") << js("{'tag_name': '2.0', 'prerelease': 'yes', " + page + "}") << stable << "" << "" << "" << QStringList();
        // This release fails both checks. Getting the "not stable" message, not the "incomplete"
        // one, proves which check comes first.
        QTest::newRow("draft is checked before the tag") << js("{'tag_name': 'nightly', 'draft': [0]}") << stable << "" << "" << "" << QStringList();
        QTest::newRow("tag is no version") << js("{'tag_name': 'nightly', " + page + "}") << incomplete << "" << "" << "" << QStringList();
        QTest::newRow("tag missing") << js("{" + page + "}") << incomplete << "" << "" << "" << QStringList();
        QTest::newRow("tag is a number") << js("{'tag_name': 1.2, " + page + "}") << incomplete << "" << "" << "" << QStringList();
        QTest::newRow("http page address") << js("{'tag_name': '1.0', 'html_url': 'http://example.org/r'}") << incomplete << "" << "" << "" << QStringList();
        QTest::newRow("page address missing") << js("{'tag_name': '1.0'}") << incomplete << "" << "" << "" << QStringList();
        QTest::newRow("assets an object") << js("{'tag_name': '1.0', 'assets': {}, " + page + "}") << incomplete << "" << "" << "" << QStringList();
        // Null is not the same as missing: the rows above without an 'assets' key parse with an
        // empty list, but a key that is present must hold an array.
        QTest::newRow("assets null") << js("{'tag_name': '1.0', 'assets': null, " + page + "}") << incomplete << "" << "" << "" << QStringList();
    }

    void parse_release()
    {
        QFETCH(QByteArray, release);
        QFETCH(QString, error);
        const Checked<ReleaseInfo> parsed = ::parse_release(json(release));
        // Success is compared as an empty message, so an unexpected failure shows its text in the
        // test output.
        QCOMPARE(parsed.ok() ? QString() : parsed.error().message(), error);
        // A failed result holds no release to read, so the remaining columns, left empty in the
        // failing rows, are not looked at.
        if (!parsed.ok())
            return;
        QFETCH(QString, version);
        QFETCH(QString, name);
        QFETCH(QString, notes);
        QFETCH(QStringList, assets);
        QCOMPARE(parsed.value().version, version);
        QCOMPARE(parsed.value().name, name);
        QCOMPARE(parsed.value().notes, notes);
        QCOMPARE(parsed.value().page_url, QString("https://example.org/r"));
        QCOMPARE(asset_list(parsed.value()), assets);
    }

    void parse_latest_release_data()
    {
        QTest::addColumn<QByteArray>("listing");
        // One column serves both outcomes, so the name of a release in this table must not equal
        // an error message.
        QTest::addColumn<QString>("expected"); // the chosen release's name, or the error message

        QTest::newRow("draft and prerelease are passed over") << js("["
            "{'tag_name': '9.9.9', 'name': 'draft', 'draft': true, 'html_url': 'https://e.org/1'},"
            "{'tag_name': '2.0.0-rc1', 'name': 'rc', 'prerelease': true, 'html_url': 'https://e.org/2'},"
            "{'tag_name': 'V1.2.0', 'name': 'stable', 'html_url': 'https://e.org/3'}]") << "stable";
        // The newest stands in the middle, so taking the first or the last entry would fail.
        // Comparing as text would fail too, as it puts 1.9.0 above 1.10.0 and gives "c".
        QTest::newRow("newest, wherever it is listed") << js("["
            "{'tag_name': '1.0.0', 'name': 'a', 'html_url': 'https://e.org/1'},"
            "{'tag_name': '1.10.0', 'name': 'b', 'html_url': 'https://e.org/2'},"
            "{'tag_name': '1.9.0', 'name': 'c', 'html_url': 'https://e.org/3'}]") << "b";
        // 1.2 and v1.2.0 are the same triple, so a later release replaces the chosen one only if
        // it is strictly newer.
        QTest::newRow("equal versions: the first listed") << js("["
            "{'tag_name': '1.2', 'name': 'first', 'html_url': 'https://e.org/1'},"
            "{'tag_name': 'v1.2.0', 'name': 'second', 'html_url': 'https://e.org/2'}]") << "first";
        // Only the prerelease field excludes a release. The suffix is dropped, so 1.2.3-beta
        // counts as 1.2.3 and beats 1.2.2.
        QTest::newRow("beta suffix without the prerelease mark") << js("["
            "{'tag_name': '1.2.2', 'name': 'older', 'html_url': 'https://e.org/1'},"
            "{'tag_name': '1.2.3-beta', 'name': 'beta', 'html_url': 'https://e.org/2'}]") << "beta";
        // The higher version 5.0 loses because its page is not https; one bad entry does not spoil
        // the rest of the listing.
        QTest::newRow("http page skipped, others kept") << js("["
            "{'tag_name': '5.0', 'name': 'plain', 'html_url': 'http://e.org/1'},"
            "{'tag_name': '1.3', 'name': 'secure', 'html_url': 'https://e.org/2'}]") << "secure";
        // The entry 7.0 is dropped because its assets are a string, although its version is the
        // highest valid one. The survivor has no name, so the tag is expected in its place.
        QTest::newRow("non-objects and broken releases skipped") << js("[1, 'v8.0', null, [],"
            "{'tag_name': 'nightly', 'html_url': 'https://e.org/1'},"
            "{'tag_name': '7.0', 'html_url': 'https://e.org/2', 'assets': 'none'},"
            "{'tag_name': 'Ostrel_v1.1', 'html_url': 'https://e.org/3'}]") << "Ostrel_v1.1";
        QTest::newRow("empty listing") << QByteArray("[]") << "No valid stable release is available.";
        QTest::newRow("only drafts and prereleases") << js("["
            "{'tag_name': '2.0', 'draft': true, 'html_url': 'https://e.org/1'},"
            "{'tag_name': '2.1', 'prerelease': true, 'html_url': 'https://e.org/2'}]")
            << "No valid stable release is available.";
        // A listing of the wrong shape gets a different message from an array in which nothing is
        // usable, as in the two rows above.
        QTest::newRow("an object instead of an array") << js("{'message': 'Not Found'}")
            << "The release metadata is missing or invalid.";
        QTest::newRow("null") << QByteArray("null") << "The release metadata is missing or invalid.";
    }

    void parse_latest_release()
    {
        QFETCH(QByteArray, listing);
        QFETCH(QString, expected);
        const Checked<ReleaseInfo> chosen = ::parse_latest_release(json(listing));
        QCOMPARE(chosen.ok() ? chosen.value().name : chosen.error().message(), expected);
    }

    void request_carries_address_headers_and_time_out()
    {
        QNetworkRequest seen;
        double seen_time_out = 0;
        // Copies what it is given into the locals above, so that they can be checked after the
        // fetch has returned.
        const Opener capturing = [&](const QNetworkRequest &request, double time_out) {
            seen = request;
            seen_time_out = time_out;
            return OpenerResult{true, GOOD_LISTING, {}};
        };
        QVERIFY(fetch_latest_release(capturing).ok());
        QCOMPARE(seen.url(), QUrl("https://api.github.com/repos/ostrel-ide/ostrel/releases?per_page=100"));
        QCOMPARE(seen.rawHeader("Accept"), QByteArray("application/vnd.github+json"));
        QCOMPARE(seen.rawHeader("User-Agent"), QByteArray("Ostrel-update-checker"));
        // The default time-out in seconds, used when the caller passes none; the second call shows
        // that an explicit value reaches the opener unchanged.
        QCOMPARE(seen_time_out, 8.0);

        QVERIFY(fetch_latest_release(capturing, 2.5).ok());
        QCOMPARE(seen_time_out, 2.5);
    }

    void fetch_turns_the_answer_into_a_release_data()
    {
        QTest::addColumn<OpenerResult>("answer");
        QTest::addColumn<QString>("expected"); // the version, or the error message

        // Shared by failures of the client and bodies that cannot be decoded. Valid JSON of the
        // wrong shape gets past this stage and receives the message of parse_latest_release
        // instead.
        const QString unable = "Unable to check for updates.";
        QTest::newRow("good listing") << OpenerResult{true, GOOD_LISTING, {}} << "1.2.0";
        QTest::newRow("client failure") << OpenerResult{false, {}, "Connection refused"} << unable;
        QTest::newRow("not JSON") << OpenerResult{true, "<html>rate limited</html>", {}} << unable;
        // The first 40 bytes end inside the name string, as in an answer broken off during
        // transfer.
        QTest::newRow("cut-off JSON") << OpenerResult{true, GOOD_LISTING.left(40), {}} << unable;
        QTest::newRow("empty body") << OpenerResult{true, "", {}} << unable;
        // Each value would be valid alone; content after the first one makes the whole body
        // invalid.
        QTest::newRow("two JSON values") << OpenerResult{true, "[], []", {}} << unable;
        QTest::newRow("bytes that are not UTF-8")
            << OpenerResult{true, "[{\"tag_name\": \"1.2\", \"name\": \"\xff\xfe\", \"html_url\": \"https://e.org/\"}]", {}} << unable;
        QTest::newRow("JSON object") << OpenerResult{true, js("{'message': 'API rate limit exceeded'}"), {}}
            << "The release metadata is missing or invalid.";
        QTest::newRow("JSON scalar") << OpenerResult{true, "42", {}} << "The release metadata is missing or invalid.";
        QTest::newRow("empty listing") << OpenerResult{true, "[ ]", {}} << "No valid stable release is available.";
    }

    void fetch_turns_the_answer_into_a_release()
    {
        QFETCH(OpenerResult, answer);
        QFETCH(QString, expected);
        const Checked<ReleaseInfo> result = fetch_latest_release(answering(answer));
        QCOMPARE(result.ok() ? result.value().version : result.error().message(), expected);
        if (!answer.ok)
            QCOMPARE(result.error().cause(), answer.error); // the underlying failure is kept
    }

    // Each row pairs an answer of the server with the client's limits. The request count tells how
    // far the exchange got: 0 means that no request head arrived, 2 that a redirect was followed.
    void https_request_path_data()
    {
        QTest::addColumn<ScriptedResponse>("response");
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<double>("time_out");
        QTest::addColumn<int>("deadline_ms");
        QTest::addColumn<QString>("expected"); // the version, or the error message
        QTest::addColumn<int>("requests");     // request heads the server receives

        const QString unable = "Unable to check for updates.";
        const int no_deadline = 600000; // far beyond the test's run time: only the time-out can end it
        // Valid JSON in every failing row where that matters: the check must fail because of
        // the limit under test, not because of the content.
        QByteArray padded_past_limit = GOOD_LISTING;
        // Exactly one byte over the limit. White space after the array is valid JSON, so a client
        // without the limit would accept this body and return 1.2.0.
        padded_past_limit.append(MAX_RESPONSE_BYTES + 1 - padded_past_limit.size(), ' ');
        QByteArray slow_listing = GOOD_LISTING;
        // Pads the listing to 300 bytes, which sets how long a dripping answer lasts. The number
        // must stay above the length of GOOD_LISTING, or the count of spaces turns negative.
        slow_listing.append(300 - slow_listing.size(), ' ');
        const QByteArray moved = _server->https_url(QUrl("/moved")).toEncoded();
        const QByteArray plain = _server->http_url(QUrl("/plain")).toEncoded();

        QTest::newRow("good listing") << ScriptedResponse(200, GOOD_LISTING) << true << 8.0 << OVERALL_DEADLINE_MS << "1.2.0" << 1;
        // Two requests: the listing path answers 302, and the second request fetches the good
        // listing from /moved.
        QTest::newRow("redirect to https is followed")
            << ScriptedResponse(302).header("Location", moved) << true << 8.0 << OVERALL_DEADLINE_MS << "1.2.0" << 2;
        QTest::newRow("status 403") << ScriptedResponse(403, js("{'message': 'rate limited'}")) << true << 8.0 << OVERALL_DEADLINE_MS << unable << 1;
        // The body is a good listing, so only the status can cause the failure.
        QTest::newRow("status 404") << ScriptedResponse(404, GOOD_LISTING) << true << 8.0 << OVERALL_DEADLINE_MS << unable << 1;
        QTest::newRow("invalid JSON") << ScriptedResponse(200, "[{\"tag_name\": ") << true << 8.0 << OVERALL_DEADLINE_MS << unable << 1;
        QTest::newRow("error object") << ScriptedResponse(200, js("{'message': 'Moved'}")) << true << 8.0 << OVERALL_DEADLINE_MS
                                      << "The release metadata is missing or invalid." << 1;
        QTest::newRow("body past the limit, length announced")
            << ScriptedResponse(200, padded_past_limit) << true << 8.0 << OVERALL_DEADLINE_MS << unable << 1;
        // With no announced length the client can only notice the excess by counting the bytes as
        // they arrive.
        QTest::newRow("body past the limit, length not announced")
            << ScriptedResponse(200, padded_past_limit).without_length() << true << 8.0 << OVERALL_DEADLINE_MS << unable << 1;
        // One request only: the redirect is read but not followed. https_request_path also checks
        // that no plain connection was opened.
        QTest::newRow("redirect to plain http is refused")
            << ScriptedResponse(302).header("Location", plain) << true << 8.0 << OVERALL_DEADLINE_MS << unable << 1;
        // The pause of one second between bytes exceeds the 0.3 second time-out. The full 300
        // bytes would take about five minutes, still within no_deadline, so the deadline cannot be
        // what ends the request.
        QTest::newRow("one byte per second, short time-out")
            << ScriptedResponse(200, slow_listing).dripping(1000) << true << 0.3 << no_deadline << unable << 1;
        QTest::newRow("no answer at all, short time-out")
            << ScriptedResponse(200, GOOD_LISTING).never_answering() << true << 0.3 << no_deadline << unable << 1;
        // The reverse case: at 20 ms a byte, 300 bytes take about 6 seconds. That is under the 8
        // second time-out but well over the deadline of 1000 ms, so only the deadline can stop it.
        QTest::newRow("dripping answer passes the deadline")
            << ScriptedResponse(200, slow_listing).dripping(20) << true << 8.0 << 1000 << unable << 1;
        // The TLS handshake fails before any HTTP is sent, so the server receives no request head.
        QTest::newRow("certificate the client does not trust")
            << ScriptedResponse(200, GOOD_LISTING) << false << 8.0 << OVERALL_DEADLINE_MS << unable << 0;
    }

    void https_request_path()
    {
        QFETCH(ScriptedResponse, response);
        QFETCH(bool, trusted);
        QFETCH(double, time_out);
        QFETCH(int, deadline_ms);
        QFETCH(QString, expected);
        QFETCH(int, requests);

        _server->route(_listing_path, response);
        // Without the test certificate this is the program's own client: the system's CAs only.
        HttpsOpener client = trusted ? trusting_opener(_certificate) : HttpsOpener();
        // Set before the client is handed to redirected_to, so that the fetch runs with this row's
        // deadline.
        client.deadline_ms = deadline_ms;
        const qsizetype before = _server->requests().size();

        const Checked<ReleaseInfo> result = fetch_latest_release(redirected_to(*_server, client), time_out);
        QCOMPARE(result.ok() ? result.value().version : result.error().message(), expected);
        QCOMPARE(_server->requests().size() - before, requests);
        // Counted over the server's whole life, not per row: a plain connection made in an earlier
        // row would show up here as well.
        QCOMPARE(_server->http_connections(), 0);
    }

    // A server that cannot be reached is told apart from one that answered badly.
    void unreachable_server_is_no_connection()
    {
        // Listening without a port number lets the system pick a free one, which is then given up
        // again so that its address is known to have no listener.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close(); // nothing listens there now: the connection is refused
        QNetworkRequest request(QUrl(QStringLiteral("https://127.0.0.1:%1/releases").arg(port)));
        // No test certificate is needed, because the connection is refused before TLS starts.
        const OpenerResult answer = HttpsOpener()(request, 5.0);
        QVERIFY(!answer.ok);
        QVERIFY(answer.unreachable);

        // The real failure is replayed through a canned opener, since fetch_latest_release
        // requests its own fixed address and not the closed port.
        const Checked<ReleaseInfo> result = fetch_latest_release(answering(answer));
        QCOMPARE(result.error().report(),
                 QString("Could not check for updates: no connection to the update server."));
        // Here unreachable is left at its default, so the report falls back to the general message
        // on a second line.
        QCOMPARE(fetch_latest_release(answering(OpenerResult{false, {}, "HTTP status 404"})).error().report(),
                 QString("Could not check for updates:\nUnable to check for updates."));
    }

    void https_request_sends_the_headers()
    {
        _server->route(_listing_path, ScriptedResponse(200, GOOD_LISTING));
        const qsizetype before = _server->requests().size();
        QVERIFY(fetch_latest_release(redirected_to(*_server, trusting_opener(_certificate))).ok());
        const QList<QByteArray> heads = _server->requests().mid(before);
        QCOMPARE(heads.size(), 1);
        // Header lines end in CR LF. Splitting at LF leaves the CR in place, which is why the
        // expected headers below end in \r, while the request line is trimmed first.
        const QList<QByteArray> lines = heads.first().split('\n');
        QCOMPARE(lines.first().trimmed(), QByteArray("GET /repos/ostrel-ide/ostrel/releases?per_page=100 HTTP/1.1"));
        QVERIFY2(lines.contains("Accept: application/vnd.github+json\r"), heads.first());
        QVERIFY2(lines.contains("User-Agent: Ostrel-update-checker\r"), heads.first());
    }

    // The worker on its own thread: the client is made there, and exactly one signal comes back.
    void worker_reports_once_from_its_thread()
    {
        _server->route(_listing_path, ScriptedResponse(200, GOOD_LISTING));
        QThread thread;
        // Created without a parent, as moveToThread() refuses an object that has one. The link
        // from the thread's finished signal to deleteLater therefore disposes of it, and it must
        // not be used once the thread has ended.
        auto *worker = new UpdateWorker(redirected_to(*_server, trusting_opener(_certificate)));
        worker->moveToThread(&thread);
        connect(&thread, &QThread::started, worker, &UpdateWorker::run);
        connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
        // Both spies are attached before the thread starts, so that even an early signal is
        // recorded.
        QSignalSpy finished(worker, &UpdateWorker::finished);
        QSignalSpy failed(worker, &UpdateWorker::failed);
        thread.start();
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.first().first().value<ReleaseInfo>().version, QString("1.2.0"));
        thread.quit();
        QVERIFY(thread.wait(10000));
        // Counted only after the thread has ended, when run() can emit nothing more; a second
        // report would show up here.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(failed.size(), 0);
    }

    // Quitting the check's thread drops a request that is still waiting, long before its time-out.
    void quitting_the_thread_abandons_the_request()
    {
        _server->route(_listing_path, ScriptedResponse(200, GOOD_LISTING).never_answering());
        QThread thread;
        // The time-out of 60 seconds is far longer than the 20 seconds allowed below, so a thread
        // that merely waited for it would fail the test.
        auto *worker = new UpdateWorker(redirected_to(*_server, trusting_opener(_certificate)), 60.0);
        worker->moveToThread(&thread);
        connect(&thread, &QThread::started, worker, &UpdateWorker::run);
        connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
        QSignalSpy failed(worker, &UpdateWorker::failed);
        const qsizetype before = _server->requests().size();
        thread.start();
        // Waits until the server has received the request head, so that quit() meets a request in
        // progress and not one yet to be sent.
        QTRY_COMPARE_WITH_TIMEOUT(_server->requests().size(), before + 1, 10000);

        QElapsedTimer clock;
        clock.start();
        thread.quit();
        QVERIFY(thread.wait(20000));
        QVERIFY2(clock.elapsed() < 20000, "the thread waited for the request");
        // An abandoned request still reports: exactly one failure, with the general message and
        // not the one for an unreachable server.
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().first().toString(), QString("Could not check for updates:\nUnable to check for updates."));
        // Polled, because the server may notice the closed connection a moment after the thread
        // has ended.
        QTRY_COMPARE(_server->open_connections(), 0);
    }

    void select_download_url_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("expected");

        QTest::newRow("windows: first .exe") << "windows" << "u-exe1";
        QTest::newRow("platform name in any case") << "Windows" << "u-exe1";
        QTest::newRow("arch: first package") << "arch" << "u-zst";
        QTest::newRow("other linux: the page") << "linux" << DOWNLOADS_PAGE;
        QTest::newRow("unknown platform: the page") << "macos" << DOWNLOADS_PAGE;
    }

    void select_download_url()
    {
        QFETCH(QString, platform);
        QFETCH(QString, expected);
        ReleaseInfo release;
        // The order and the names matter. "Ostrel-Setup.EXE" needs a match in any case and must
        // win over the later "other.exe", and "ostrel.exe.sig" contains .exe but does not end in
        // it. The addresses are mere labels.
        release.assets = {{"notes.txt", "u-txt"}, {"Ostrel-Setup.EXE", "u-exe1"}, {"ostrel.exe.sig", "u-sig"},
                          {"other.exe", "u-exe2"}, {"ostrel-1.2-1-x86_64.pkg.tar.zst", "u-zst"}};
        QCOMPARE(::select_download_url(release, platform), expected);

        // With no .exe and no .pkg.tar.zst left, every platform in the table gets the downloads
        // page, windows and arch included.
        release.assets = {{"ostrel.tar.gz", "u-tgz"}};
        QCOMPARE(::select_download_url(release, platform), QString(DOWNLOADS_PAGE));
    }

    void current_platform_data()
    {
        QTest::addColumn<QByteArray>("os_release"); // empty: no file
        QTest::addColumn<QString>("expected");

        QTest::newRow("arch") << QByteArray("NAME=\"Arch Linux\"\nID=arch\nBUILD_ID=rolling\n") << "arch";
        QTest::newRow("arch, quoted") << QByteArray("ID=\"arch\"\n") << "arch";
        // Only the ID line decides; ID_LIKE is not taken as a match, although it names arch.
        QTest::newRow("arch-like is not arch") << QByteArray("ID=manjaro\nID_LIKE=arch\n") << "linux";
        // The value must match as a whole: "archarm" merely begins with "arch".
        QTest::newRow("similar name") << QByteArray("ID=archarm\n") << "linux";
        QTest::newRow("debian") << QByteArray("PRETTY_NAME=\"Debian GNU/Linux 12\"\nID=debian\n") << "linux";
        QTest::newRow("no ID line") << QByteArray("NAME=Something\n") << "linux";
        QTest::newRow("no file") << QByteArray() << "linux";
    }

    void current_platform()
    {
#ifndef Q_OS_LINUX
        QSKIP("the os-release data is read on Linux only");
#endif
        QFETCH(QByteArray, os_release);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath("os-release");
        // For the empty row the file is not created, so neither path given to current_platform
        // exists and the result falls back to "linux". In the other rows the QFile closes at the
        // end of this block, which puts the data on disk before it is read.
        if (!os_release.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(os_release);
        }
        QCOMPARE(::current_platform({path, dir.filePath("missing")}), expected);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included here,
// after the class definition; without it the program does not link.
OSTREL_TEST_MAIN(TstUpdateChecker)
#include "tst_update_checker.moc"
