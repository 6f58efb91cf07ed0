#include "core/run/private_channel.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>

#include <cmath>

namespace ostrel {

namespace {

constexpr int PROTOCOL_VERSION = 1;
// sun_path holds 108 bytes on Linux and 104 on the BSDs; keep clear of both.
constexpr qsizetype MAX_SOCKET_PATH = 100;

// The folder the socket's private folder goes in: the user's runtime folder when its path leaves
// room for the socket name, else the temporary folder, else /tmp.
QString socket_base_folder()
{
    // Without XDG_RUNTIME_DIR Qt would warn and make up a folder of its own; the temporary one does.
    const QString runtime = qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")
                                ? QString()
                                : QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    for (const QString &candidate : {runtime, QDir::tempPath()}) {
        if (!candidate.isEmpty() && QDir(candidate).exists()
            && candidate.toLocal8Bit().size() + 32 < MAX_SOCKET_PATH)
            return candidate;
    }
    return QStringLiteral("/tmp");
}

} // namespace

std::optional<int> json_int_field(const QJsonObject &object, QLatin1StringView key)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (number != std::floor(number) || number < -2147483648.0 || number > 2147483647.0)
        return std::nullopt;
    return int(number);
}

PrivateChannel::PrivateChannel(const QString &name_prefix, const Texts &texts, QObject *parent)
    : QObject(parent), _name_prefix(name_prefix), _texts(texts)
{
}

PrivateChannel::~PrivateChannel()
{
    close();
}

bool PrivateChannel::listen()
{
    close();
    _failed = false;
    _peer_pid = 0;
    _buffer.clear();
    QString name;
#ifdef Q_OS_WIN
    name = _name_prefix + QLatin1Char('-') + QUuid::createUuid().toString(QUuid::WithoutBraces);
#else
    _folder = std::make_unique<QTemporaryDir>(socket_base_folder() + QLatin1Char('/') + _name_prefix
                                              + QStringLiteral("-XXXXXX"));
    if (!_folder->isValid()) {
        _error = _texts.folder_failed.arg(_folder->errorString());
        _folder.reset();
        return false;
    }
    // QTemporaryDir creates the folder for its owner only; say so explicitly all the same, since
    // the folder is what keeps other users away from the socket.
    QFile::setPermissions(_folder->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    name = _folder->filePath(QStringLiteral("channel"));
#endif
    _server = new QLocalServer(this);
    _server->setSocketOptions(QLocalServer::UserAccessOption);
    _server->setMaxPendingConnections(1);
    connect(_server, &QLocalServer::newConnection, this, &PrivateChannel::_accept);
    if (!_server->listen(name)) {
        _error = _texts.listen_failed.arg(_server->errorString());
        close();
        return false;
    }
    return true;
}

QString PrivateChannel::address() const
{
    return _server ? _server->fullServerName() : QString();
}

bool PrivateChannel::is_connected() const
{
    return _socket && _socket->state() == QLocalSocket::ConnectedState && !_failed;
}

bool PrivateChannel::send(const QByteArray &json)
{
    if (!is_connected())
        return false;
    _socket->write(json + '\n');
    // Hand the message to the system now rather than on the next event-loop pass, so that a
    // caller that then blocks (waitForFinished on the program) has not held it back.
    _socket->flush();
    return true;
}

void PrivateChannel::close()
{
    if (_socket) {
        _socket->disconnect(this);
        _socket->abort();
        _socket->deleteLater();
        _socket = nullptr;
    }
    if (_server) {
        _server->disconnect(this);
        _server->close();
        _server->deleteLater();
        _server = nullptr;
    }
    _folder.reset();
}

void PrivateChannel::_accept()
{
    while (_server && _server->hasPendingConnections()) {
        QLocalSocket *socket = _server->nextPendingConnection();
        if (_socket) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        _socket = socket;
        connect(_socket, &QLocalSocket::readyRead, this, &PrivateChannel::_read);
        connect(_socket, &QLocalSocket::disconnected, this, &PrivateChannel::disconnected);
    }
    // One script, one connection: nobody else gets to connect, and the socket file goes away.
    if (_socket && _server)
        _server->close();
}

void PrivateChannel::_read()
{
    if (!_socket || _failed)
        return;
    _buffer += _socket->readAll();
    qsizetype start = 0;
    while (!_failed) {
        const qsizetype end = _buffer.indexOf('\n', start);
        if (end < 0)
            break;
        if (end - start > MAX_LINE_BYTES) {
            fail(_texts.too_long);
            return;
        }
        _handle_line(_buffer.mid(start, end - start));
        start = end + 1;
    }
    if (_failed)
        return;
    _buffer.remove(0, start);
    if (_buffer.size() > MAX_LINE_BYTES)
        fail(_texts.too_long);
}

void PrivateChannel::_handle_line(const QByteArray &line)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        fail(_texts.not_a_message);
        return;
    }
    const QJsonObject object = document.object();
    const QString event = object.value(QLatin1StringView("event")).toString();
    if (_peer_pid == 0 && event != QLatin1String("hello")) {
        fail(_texts.no_greeting);
        return;
    }
    if (event != QLatin1String("hello")) {
        emit message_received(event, object);
        return;
    }
    const auto protocol = json_int_field(object, QLatin1StringView("protocol"));
    const auto pid = json_int_field(object, QLatin1StringView("pid"));
    if (_peer_pid != 0 || !protocol || *protocol != PROTOCOL_VERSION || !pid || *pid <= 0) {
        fail(_texts.bad_greeting);
        return;
    }
    _peer_pid = *pid;
    emit connected(_peer_pid);
}

void PrivateChannel::fail(const QString &message)
{
    _failed = true;
    _buffer.clear();
    emit protocol_error(message);
    if (_socket)
        _socket->abort();
}

} // namespace ostrel
