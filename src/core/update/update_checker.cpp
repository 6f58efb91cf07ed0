/*
 * Fetches a project's release listing from the GitHub API, picks the highest stable version in it,
 * and finds the download that suits a platform. The check starts in UpdateWorker::run, which
 * blocks its thread in fetch_latest_release; that sends one request through an Opener, by default
 * HttpsOpener, and hands the JSON to parse_latest_release, which puts the stable entries through
 * parse_release. Failures travel back as an UpdateCheckError inside a Checked result, and run
 * turns the outcome into one signal, finished or failed. current_platform and select_download_url
 * stand apart from that path: one names the system, the other maps such a name to an asset's
 * address or the downloads page.
 */
#include "core/update/update_checker.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QThread>
#include <QTimer>

#include <limits>
#include <string_view>

namespace ostrel {

// RELEASES_URL is spelled out to stay a plain constant; this keeps it in step with REPOSITORY.
namespace {
constexpr std::string_view releases_url(RELEASES_URL);
constexpr std::string_view api_prefix = "https://api.github.com/repos/";
constexpr std::string_view api_suffix = "/releases?per_page=100";
// The && stops at the first false test, so the length subtraction is reached only when prefix and
// suffix both match. What remains between them must equal REPOSITORY, so changing one constant
// without the other stops the build.
static_assert(releases_url.starts_with(api_prefix) && releases_url.ends_with(api_suffix)
              && releases_url.substr(api_prefix.size(), releases_url.size() - api_prefix.size() - api_suffix.size())
                     == std::string_view(REPOSITORY));
} // namespace

QString VersionTriple::to_string() const
{
    // Always writes three numbers, so a tag whose patch group is missing, read as 1, 2 and 0,
    // comes out as "1.2.0".
    return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(patch);
}

QString UpdateCheckError::message() const
{
    // The text depends on _kind alone; the detail some callers pass along, such as a JSON error,
    // does not appear in it. Unavailable leaves the switch and shares the general text at the end.
    switch (_kind) {
    case Kind::NotStable:
        return QCoreApplication::translate("UpdateCheckError", "The latest release is not a stable release.");
    case Kind::Incomplete:
        return QCoreApplication::translate("UpdateCheckError", "The release metadata is incomplete.");
    case Kind::InvalidListing:
        return QCoreApplication::translate("UpdateCheckError", "The release metadata is missing or invalid.");
    case Kind::NoStableRelease:
        return QCoreApplication::translate("UpdateCheckError", "No valid stable release is available.");
    case Kind::NoConnection:
        return QCoreApplication::translate("UpdateCheckError", "No connection to the update server.");
    case Kind::Unavailable:
        break;
    }
    return QCoreApplication::translate("UpdateCheckError", "Unable to check for updates.");
}

QString UpdateCheckError::report() const
{
    // This kind gets one sentence of its own, since the general form below would repeat the failed
    // check on its first line and name the connection on its second.
    if (_kind == Kind::NoConnection)
        return QCoreApplication::translate("UpdateCheckError",
                                           "Could not check for updates: no connection to the update server.");
    return QCoreApplication::translate("UpdateCheckError", "Could not check for updates:\n%1").arg(message());
}

namespace {

const QRegularExpression &version_regex()
{
    // Without UseUnicodePropertiesOption \d is ASCII only, so "١.٢" is no version.
    static const QRegularExpression regex(QString::fromLatin1(VERSION_PATTERN),
                                          QRegularExpression::CaseInsensitiveOption);
    return regex;
}

// A missing group counts as 0; a number too large for 64 bits makes the whole text no version.
std::optional<qulonglong> version_part(const QRegularExpressionMatch &match, int group)
{
    // A group that took no part in the match has to be caught here: its text is empty, toULongLong
    // would refuse it, and the whole version would be rejected instead of getting a 0.
    if (!match.hasCaptured(group))
        return 0;
    bool ok = false;
    const qulonglong value = match.captured(group).toULongLong(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

// JSON truth as a dynamic language sees it: true, a non-zero number, a non-empty string, array
// or object. Missing and null are false.
bool is_true(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool();
    case QJsonValue::Double:
        return value.toDouble() != 0.0;
    case QJsonValue::String:
        // The text itself is not interpreted: "draft": "false" is a non-empty string, so it counts
        // as true and the release is treated as a draft.
        return !value.toString().isEmpty();
    case QJsonValue::Array:
        return !value.toArray().isEmpty();
    case QJsonValue::Object:
        return !value.toObject().isEmpty();
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return false;
}

bool is_stable(const QJsonObject &release)
{
    return !is_true(release.value(QLatin1String("draft"))) && !is_true(release.value(QLatin1String("prerelease")));
}

// A name or body that is a number, bool, array or object is shown as its compact JSON text.
QString as_text(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return QString();
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Bool:
    case QJsonValue::Double:
        break;
    }
    // Wrapping in an array gives the JSON spelling of a scalar: 12, 1.5, true.
    const QByteArray json = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // Cuts off the two brackets of the wrapper: "[12]" has 4 characters, so mid(1, 2) leaves "12".
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

// Parses any JSON value, also a bare scalar at the top level, which QJsonDocument refuses.
std::optional<QJsonValue> parse_json(const QByteArray &bytes, QString *error)
{
    QJsonParseError parse_error;
    // The added brackets turn a bare 12 into [12], which the parser accepts. They also let through
    // input that is not one value, hence the size check below.
    const QJsonDocument document = QJsonDocument::fromJson('[' + bytes + ']', &parse_error);
    if (parse_error.error != QJsonParseError::NoError) {
        *error = parse_error.errorString();
        return std::nullopt;
    }
    const QJsonArray wrapper = document.array();
    // An empty body becomes [] with size 0, and a body of 1,2 becomes [1,2] with size 2. Both
    // parse without an error but are not one JSON value.
    if (wrapper.size() != 1) {
        *error = QStringLiteral("the response is not one JSON value");
        return std::nullopt;
    }
    return wrapper.first();
}

// Failures before any answer came back: no network, an unknown host, a refused or dropped
// connection, a proxy that cannot be reached. TLS and HTTP failures mean the server answered.
bool is_connection_failure(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return true;
    // Everything else, an HTTP error such as 404 or a cancelled request included, is reported as
    // Unavailable and not as a missing connection.
    default:
        return false;
    }
}

OpenerResult opener_failure(const QString &error)
{
    return OpenerResult{false, QByteArray(), error};
}

} // namespace

std::optional<VersionTriple> _version(const QJsonValue &value)
{
    if (!value.isString())
        return std::nullopt;
    const QRegularExpressionMatch match = version_regex().match(value.toString().trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const auto major = version_part(match, 1);
    const auto minor = version_part(match, 2);
    const auto patch = version_part(match, 3);
    // One part that overflows rejects the whole version, so a huge number is never cut down to a
    // smaller one that would compare wrongly.
    if (!major || !minor || !patch)
        return std::nullopt;
    return VersionTriple{*major, *minor, *patch};
}

std::optional<int> compare_versions(const QJsonValue &left, const QJsonValue &right)
{
    const auto a = _version(left);
    const auto b = _version(right);
    // An empty result means the two cannot be ordered, which callers must keep apart from 0, the
    // answer for equal versions.
    if (!a || !b)
        return std::nullopt;
    if (*a > *b)
        return 1;
    if (*a < *b)
        return -1;
    return 0;
}

Checked<ReleaseInfo> parse_release(const QJsonValue &value)
{
    if (!value.isObject())
        return UpdateCheckError(UpdateCheckError::Kind::NotStable);
    const QJsonObject release = value.toObject();
    if (!is_stable(release))
        return UpdateCheckError(UpdateCheckError::Kind::NotStable);

    const QJsonValue tag = release.value(QLatin1String("tag_name"));
    const auto version = _version(tag);
    const QJsonValue page = release.value(QLatin1String("html_url"));
    if (!version || !page.isString() || !page.toString().startsWith(QLatin1String("https://")))
        return UpdateCheckError(UpdateCheckError::Kind::Incomplete);

    const QJsonValue assets_value = release.value(QLatin1String("assets"));
    // A missing list is allowed and gives a release without assets, as toArray() is then empty. An
    // explicit null is not undefined, so it fails here along with other types.
    if (!assets_value.isUndefined() && !assets_value.isArray())
        return UpdateCheckError(UpdateCheckError::Kind::Incomplete);

    ReleaseInfo info;
    info.version = version->to_string();
    info.name = as_text(release.value(QLatin1String("name")));
    // Falls back to the tag as it was written, not to the normalised version: a tag "v1.2.3" would
    // be shown with its "v".
    if (info.name.isEmpty())
        info.name = tag.toString();
    info.notes = as_text(release.value(QLatin1String("body"))).trimmed();
    info.page_url = page.toString();
    for (const QJsonValue &asset_value : assets_value.toArray()) {
        const QJsonObject asset = asset_value.toObject();
        const QJsonValue name = asset.value(QLatin1String("name"));
        const QJsonValue url = asset.value(QLatin1String("browser_download_url"));
        // An unusable asset is dropped and the release kept, unlike a bad tag or page address,
        // which fails the whole release.
        if (asset_value.isObject() && name.isString() && url.isString())
            info.assets.append({name.toString(), url.toString()});
    }
    return info;
}

Checked<ReleaseInfo> parse_latest_release(const QJsonValue &listing)
{
    if (!listing.isArray())
        return UpdateCheckError(UpdateCheckError::Kind::InvalidListing);

    std::optional<ReleaseInfo> best;
    VersionTriple best_version;
    for (const QJsonValue &element : listing.toArray()) {
        if (!element.isObject() || !is_stable(element.toObject()))
            continue;
        const Checked<ReleaseInfo> release = parse_release(element);
        // A stable release with broken metadata is skipped, so one bad entry does not hide the
        // valid ones around it.
        if (!release.ok())
            continue;
        // The result is dereferenced unchecked: parse_release stores the version in the "1.2.3"
        // form of to_string, and VERSION_PATTERN must go on accepting that form.
        const VersionTriple version = *_version(release.value().version);
        // Strictly greater, so among equal versions the first listed stays.
        if (!best || version > best_version) {
            best = release.value();
            best_version = version;
        }
    }
    if (!best)
        return UpdateCheckError(UpdateCheckError::Kind::NoStableRelease);
    return *best;
}

OpenerResult HttpsOpener::operator()(const QNetworkRequest &original, double time_out_seconds) const
{
    // 2.5 seconds becomes 2500 ms. The lower bound matters because Qt takes a transfer timeout of
    // 0 as no timeout; the upper one keeps the conversion to int in range.
    const double time_out_ms = qBound(1.0, time_out_seconds * 1000.0, double(std::numeric_limits<int>::max()));

    QNetworkRequest request(original);
    QSslConfiguration ssl = ssl_configuration;
    // Set on the copy after the caller's configuration is taken over, so the server's certificate
    // is checked whatever mode ssl_configuration holds.
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(ssl);
    // Redirects are followed, but not from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // Qt restarts this timer on every byte, so it bounds connecting and each wait for data.
    request.setTransferTimeout(int(time_out_ms));

    // Declared before the manager: the reply's handlers below write to them until it is gone.
    QByteArray body;
    QString failure;
    // Made here so that it lives on the calling (worker) thread, with the reply as its child.
    QNetworkAccessManager manager;
    QNetworkReply *reply = manager.get(request);

    auto take_data = [&] {
        // Asks for one byte more than the limit so that an oversized body can be told from one
        // that just fits. With a limit of 10 and 7 bytes held, it reads at most 4, and a total of
        // 11 is the sign of overflow.
        body += reply->read(max_body_bytes + 1 - body.size());
        if (body.size() > max_body_bytes && failure.isEmpty()) {
            failure = QStringLiteral("the response is larger than %1 bytes").arg(max_body_bytes);
            reply->abort();
        }
    };
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [&] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        // Refuses a large response before its body is read. The header may be absent, so take_data
        // still counts the bytes that arrive.
        if (length.isValid() && length.toLongLong() > max_body_bytes && failure.isEmpty()) {
            failure = QStringLiteral("the response announces more than %1 bytes").arg(max_body_bytes);
            reply->abort();
        }
    });
    QObject::connect(reply, &QIODevice::readyRead, reply, take_data);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, reply, [&] {
        // The first recorded reason stays. This timer bounds the whole exchange, which the
        // transfer timeout cannot do while data keeps trickling in.
        if (failure.isEmpty())
            failure = QStringLiteral("no complete answer within %1 ms").arg(deadline_ms);
        reply->abort();
    });
    deadline.start(deadline_ms);

    // QThread::quit() ends this loop early (and makes it return at once if it came first): the
    // thread's owner is abandoning the check, so the request is dropped without waiting.
    if (!reply->isFinished())
        loop.exec();
    deadline.stop();
    // The loop ended although the reply did not, which is how an abandoned check shows itself.
    if (!reply->isFinished()) {
        reply->abort();
        return opener_failure(QStringLiteral("the check was abandoned"));
    }
    // Collects bytes still buffered in the reply. This last read can exceed the limit too, so
    // failure is tested after it.
    if (failure.isEmpty() && reply->error() == QNetworkReply::NoError)
        take_data();
    // Must come before the test of reply->error(): abort() leaves a cancellation error there,
    // which would hide the real reason.
    if (!failure.isEmpty())
        return opener_failure(failure);
    if (reply->error() != QNetworkReply::NoError) {
        OpenerResult result = opener_failure(reply->errorString());
        // fetch_latest_release uses this flag to choose between NoConnection and Unavailable.
        result.unreachable = is_connection_failure(reply->error());
        return result;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Also catches an answer without a status, since a missing attribute converts to 0.
    if (status < 200 || status > 299)
        return opener_failure(QStringLiteral("HTTP status %1").arg(status));
    return OpenerResult{true, body, QString()};
}

QNetworkRequest releases_request()
{
    QNetworkRequest request(QUrl(QString::fromLatin1(RELEASES_URL)));
    request.setRawHeader("Accept", "application/vnd.github+json");
    request.setRawHeader("User-Agent", "Ostrel-update-checker");
    return request;
}

Checked<ReleaseInfo> fetch_latest_release(const Opener &opener, double time_out_seconds)
{
    using Kind = UpdateCheckError::Kind;
    if (!opener)
        return UpdateCheckError(Kind::Unavailable, QStringLiteral("no HTTPS client"));
    const OpenerResult response = opener(releases_request(), time_out_seconds);
    if (!response.ok)
        return UpdateCheckError(response.unreachable ? Kind::NoConnection : Kind::Unavailable, response.error);

    QStringDecoder decoder(QStringDecoder::Utf8);
    (void)decoder.decode(response.body);
    if (decoder.hasError())
        return UpdateCheckError(Kind::Unavailable, QStringLiteral("the response is not UTF-8"));
    QString json_error;
    const std::optional<QJsonValue> listing = parse_json(response.body, &json_error);
    if (!listing)
        return UpdateCheckError(Kind::Unavailable, json_error);
    return parse_latest_release(*listing);
}

QString select_download_url(const ReleaseInfo &release, const QString &platform_name)
{
    const QString platform = platform_name.toLower();
    QString suffix;
    if (platform == QLatin1String("windows"))
        suffix = QStringLiteral(".exe");
    else if (platform == QLatin1String("arch"))
        suffix = QStringLiteral(".pkg.tar.zst");
    // An empty suffix means that no asset kind is known for the platform, "linux" included, so the
    // downloads page is returned.
    if (!suffix.isEmpty()) {
        for (const auto &[name, url] : release.assets) {
            // The first match in listing order wins. Only the name is lowered, so the suffixes
            // above must stay in lower case.
            if (name.toLower().endsWith(suffix))
                return url;
        }
    }
    return QString::fromLatin1(DOWNLOADS_PAGE);
}

namespace {

// The value of one os-release assignment: quotes removed and backslash escapes resolved.
QString os_release_value(QString value)
{
    // The length test keeps a lone quote character, which is its own first and last character,
    // from being taken for a quoted value.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front()) {
        value = value.mid(1, value.size() - 2);
        QString plain;
        for (qsizetype i = 0; i < value.size(); ++i) {
            // Skips the backslash and keeps the character after it: a\"b gives a"b. A backslash at
            // the very end has nothing to escape and is kept.
            if (value.at(i) == u'\\' && i + 1 < value.size())
                ++i;
            plain += value.at(i);
        }
        return plain;
    }
    return value;
}

} // namespace

QString current_platform(const QStringList &os_release_paths)
{
#if defined(Q_OS_WIN)
    Q_UNUSED(os_release_paths);
    return QStringLiteral("windows");
#elif defined(Q_OS_LINUX)
    for (const QString &path : os_release_paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            // The "=" keeps ID_LIKE= from matching, so a distribution derived from Arch that has
            // its own ID is reported as "linux".
            if (line.startsWith(QLatin1String("ID=")))
                return os_release_value(line.mid(3)) == QLatin1String("arch") ? QStringLiteral("arch")
                                                                               : QStringLiteral("linux");
        }
        // The first file that opens decides, even without an ID line; later paths serve only when
        // earlier ones cannot be opened.
        return QStringLiteral("linux");
    }
    return QStringLiteral("linux");
#else
    Q_UNUSED(os_release_paths);
    return QStringLiteral("linux");
#endif
}

QString current_platform()
{
    return current_platform({QStringLiteral("/etc/os-release"), QStringLiteral("/usr/lib/os-release")});
}

UpdateWorker::UpdateWorker(Opener opener, double time_out_seconds, QObject *parent)
    : QObject(parent), _opener(std::move(opener)), _time_out_seconds(time_out_seconds)
{
}

void UpdateWorker::run()
{
    // Blocks until the check ends, so it belongs on a worker thread. An empty _opener is replaced
    // by HttpsOpener.
    const Checked<ReleaseInfo> result =
        fetch_latest_release(_opener ? _opener : Opener(HttpsOpener()), _time_out_seconds);
    if (result.ok())
        emit finished(result.value());
    else
        emit failed(result.error().report());
}

} // namespace ostrel
