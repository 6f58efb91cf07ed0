#pragma once
// PrivateChannel: the transport under DebugChannel and ShellChannel. It owns a QLocalServer
// listening in a folder of its own (mode 0700) on Unix, or on a user-only named pipe on Windows,
// accepts exactly one connection and reads it as JSON lines of at most MAX_LINE_BYTES. The first
// message must be the script's greeting ({"event":"hello","protocol":1,"pid":N}); every later one
// is handed to the owner with message_received, which checks it and calls fail() when it is not
// understood. A line that is too long or malformed ends the connection with protocol_error. The
// texts it reports are the owner's, so that each channel speaks of its own script.
#include <QJsonObject>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QLocalServer;
class QLocalSocket;
class QTemporaryDir;

namespace ostrel {

// The integer at `key`, or nothing when the field is missing, not a whole number or out of range.
std::optional<int> json_int_field(const QJsonObject &object, QLatin1StringView key);

class PrivateChannel : public QObject
{
    Q_OBJECT
public:
    // The longest line accepted from the script, in bytes.
    static constexpr qsizetype MAX_LINE_BYTES = 4 * 1024 * 1024;

    // What the channel says, in the owner's words. The first two take the system's reason as %1.
    struct Texts
    {
        QString folder_failed;
        QString listen_failed;
        QString too_long;
        QString not_a_message;
        QString no_greeting;
        QString bad_greeting;
    };

    // `name_prefix` starts the private folder's (or the pipe's) name, e.g. "ostrel-debug".
    PrivateChannel(const QString &name_prefix, const Texts &texts, QObject *parent = nullptr);
    ~PrivateChannel() override;

    // Drops any earlier connection, creates the private folder and starts listening; false with
    // error_string() when it cannot.
    bool listen();
    // What the script is given as --channel: the socket's path, or the pipe's full name.
    QString address() const;
    QString error_string() const { return _error; }

    bool is_connected() const;
    // Writes one message (without its line break) and hands it to the system at once; false, and
    // nothing sent, unless connected.
    bool send(const QByteArray &json);
    // Ends the connection over a message that broke the protocol: reading stops, protocol_error
    // is emitted, then the connection is aborted.
    void fail(const QString &message);

    // Drops the connection and stops listening; no signal follows.
    void close();

signals:
    void connected(qint64 pid);
    // A message after the greeting: its "event" field and the whole object.
    void message_received(const QString &event, const QJsonObject &object);
    void protocol_error(const QString &message);
    void disconnected();

private:
    void _accept();
    void _read();
    void _handle_line(const QByteArray &line);

    const QString _name_prefix;
    const Texts _texts;
    std::unique_ptr<QTemporaryDir> _folder;
    QLocalServer *_server = nullptr;
    QLocalSocket *_socket = nullptr;
    QByteArray _buffer;
    QString _error;
    qint64 _peer_pid = 0;
    bool _failed = false;
};

} // namespace ostrel
