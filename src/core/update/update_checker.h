#pragma once
// The update check: version reading and comparison, the parsing of the public release listing,
// the HTTPS request and the worker object that runs it on its own thread. Nothing here touches a
// widget; UpdateCheck shows the outcome (src/ui/window/update_check.cpp).
//
// Failures travel as values, never as exceptions: every step that can fail returns a Checked<T>,
// which holds either its result or the UpdateCheckError meant for the user.
#include "core/version.h"

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QNetworkRequest>
#include <QObject>
#include <QSslConfiguration>
#include <QString>
#include <QStringList>

#include <compare>
#include <functional>
#include <optional>
#include <utility>

namespace ostrel {

// APP_VERSION comes from the generated core/version.h.
inline constexpr const char *REPOSITORY = "ostrel-ide/ostrel";
inline constexpr const char *RELEASES_URL = "https://api.github.com/repos/ostrel-ide/ostrel/releases?per_page=100";
inline constexpr const char *DOWNLOADS_PAGE = "https://github.com/ostrel-ide/ostrel/releases/latest";
// Matched against the whole stripped text, ignoring case. (A plain literal: moc misreads raw ones.)
inline constexpr const char *VERSION_PATTERN = "^(?:Ostrel_)?v?(\\d+)(?:\\.(\\d+))?(?:\\.(\\d+))?(?:[-+].*)?$";

inline constexpr double DEFAULT_TIMEOUT_SECONDS = 8.0;
// Limits of the HTTPS client on top of the per-wait time-out: a listing of 100 releases with long
// notes stays far below the body limit, and the deadline bounds a server that drips its answer.
inline constexpr qint64 MAX_RESPONSE_BYTES = 8 * 1024 * 1024;
inline constexpr int OVERALL_DEADLINE_MS = 30000;

struct VersionTriple
{
    qulonglong major = 0;
    qulonglong minor = 0;
    qulonglong patch = 0;
    auto operator<=>(const VersionTriple &) const = default;
    QString to_string() const;
};

// One published release. Assets are (name, download address) pairs in listing order.
struct ReleaseInfo
{
    QString version;
    QString name;
    QString notes;
    QString page_url;
    QList<std::pair<QString, QString>> assets;
};

class UpdateCheckError
{
public:
    enum class Kind {
        NotStable,       // "The latest release is not a stable release."
        Incomplete,      // "The release metadata is incomplete."
        InvalidListing,  // "The release metadata is missing or invalid."
        NoStableRelease, // "No valid stable release is available."
        Unavailable,     // "Unable to check for updates."
        NoConnection,    // the update server could not be reached at all
    };

    explicit UpdateCheckError(Kind kind, QString cause = QString()) : _kind(kind), _cause(std::move(cause)) {}

    Kind kind() const { return _kind; }
    // The reason, as one sentence.
    QString message() const;
    // The whole text of the failure box: "Could not check for updates:" and the reason.
    QString report() const;
    // The underlying failure (network error text, parse error), for diagnosis; never shown.
    QString cause() const { return _cause; }

private:
    Kind _kind;
    QString _cause;
};

template <typename T>
class Checked
{
public:
    Checked(T value) : _value(std::move(value)) {}
    Checked(UpdateCheckError error) : _error(std::move(error)) {}

    bool ok() const { return _value.has_value(); }
    const T &value() const { return *_value; }
    const UpdateCheckError &error() const { return *_error; }

private:
    std::optional<T> _value;
    std::optional<UpdateCheckError> _error;
};

// A triple for a version text such as "v1.2", "Ostrel_v1.4" or "1.2.3-beta"; none for anything
// else, including values that are not strings and numbers too large to hold.
std::optional<VersionTriple> _version(const QJsonValue &value);
// 1, 0 or -1 as left is newer, equal or older; none when either is no version.
std::optional<int> compare_versions(const QJsonValue &left, const QJsonValue &right);

Checked<ReleaseInfo> parse_release(const QJsonValue &release);
Checked<ReleaseInfo> parse_latest_release(const QJsonValue &listing);

// What an opener hands back: the whole body of a successful (2xx) response, or why there is none.
struct OpenerResult
{
    bool ok = false;
    QByteArray body;
    QString error;
    // The server could not be reached at all (no network, unknown host, refused, no answer).
    bool unreachable = false;
};
// Sends one request and waits for the whole answer, with time_out_seconds bounding each wait.
using Opener = std::function<OpenerResult(const QNetworkRequest &request, double time_out_seconds)>;

// The HTTPS client: a QNetworkAccessManager made on the calling thread for this one request.
// It verifies the peer against ssl_configuration's CA certificates, follows redirects except to
// a less safe scheme, and fails on a status outside 200-299, on a body over max_body_bytes and
// when the whole exchange passes deadline_ms. Calling QThread::quit() on the thread it runs on
// abandons the request at once.
struct HttpsOpener
{
    QSslConfiguration ssl_configuration = QSslConfiguration::defaultConfiguration();
    qint64 max_body_bytes = MAX_RESPONSE_BYTES;
    int deadline_ms = OVERALL_DEADLINE_MS;

    OpenerResult operator()(const QNetworkRequest &request, double time_out_seconds) const;
};

// The GET request for RELEASES_URL with the headers the API asks for.
QNetworkRequest releases_request();
Checked<ReleaseInfo> fetch_latest_release(const Opener &opener = HttpsOpener(),
                                          double time_out_seconds = DEFAULT_TIMEOUT_SECONDS);

QString select_download_url(const ReleaseInfo &release, const QString &platform_name);
// "windows", "arch" or "linux". On Linux the os-release data is read from the first of
// os_release_paths that can be read (by default /etc/os-release, then /usr/lib/os-release).
QString current_platform();
QString current_platform(const QStringList &os_release_paths);

// Runs one check on the thread it has been moved to and emits exactly one of its two signals.
class UpdateWorker : public QObject
{
    Q_OBJECT
public:
    // An empty opener means the HTTPS client with its defaults.
    explicit UpdateWorker(Opener opener = Opener(), double time_out_seconds = DEFAULT_TIMEOUT_SECONDS,
                          QObject *parent = nullptr);

public slots:
    void run();

signals:
    void finished(const ReleaseInfo &release);
    void failed(const QString &message);

private:
    Opener _opener;
    double _time_out_seconds;
};

} // namespace ostrel
