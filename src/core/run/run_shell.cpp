#include "core/run/run_shell.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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

std::optional<int> int_field(const QJsonObject &object, QLatin1StringView key)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (number != std::floor(number) || number < -2147483648.0 || number > 2147483647.0)
        return std::nullopt;
    return int(number);
}

std::optional<DebugVariable> parse_variable(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const QJsonValue name = object.value(QLatin1StringView("name"));
    const QJsonValue type = object.value(QLatin1StringView("type"));
    const QJsonValue text = object.value(QLatin1StringView("value"));
    if (!name.isString() || !type.isString() || !text.isString())
        return std::nullopt;
    return DebugVariable{name.toString(), type.toString(), text.toString(), DebugScope::Global, false};
}

// The folder the socket's private folder goes in: the user's runtime folder when its path leaves
// room for the socket name, else the temporary folder, else /tmp.
QString socket_base_folder()
{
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

QString runner_script_path(const QString &resource_dir)
{
    return QDir(resource_dir).filePath(QStringLiteral("assets/runner/ostrel_run.py"));
}

QStringList runner_arguments(const QString &script_path, const QString &channel_address,
                             const QString &project_folder, const QString &program,
                             const QStringList &program_arguments)
{
    QStringList arguments{script_path, QStringLiteral("--channel"), channel_address};
    if (!project_folder.isEmpty())
        arguments << QStringLiteral("--project") << project_folder;
    // "--" keeps a program whose name starts with dashes from being read as an option.
    arguments << QStringLiteral("--") << program << program_arguments;
    return arguments;
}

ShellChannel::ShellChannel(QObject *parent) : QObject(parent) {}

ShellChannel::~ShellChannel()
{
    close();
}

bool ShellChannel::listen()
{
    close();
    _failed = false;
    _peer_pid = 0;
    _buffer.clear();
    QString name;
#ifdef Q_OS_WIN
    name = QStringLiteral("ostrel-run-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
#else
    _folder = std::make_unique<QTemporaryDir>(socket_base_folder() + QStringLiteral("/ostrel-run-XXXXXX"));
    if (!_folder->isValid()) {
        _error = tr("Cannot create the shell's folder: %1").arg(_folder->errorString());
        _folder.reset();
        return false;
    }
    // The folder is what keeps other users away from the socket: say so explicitly.
    QFile::setPermissions(_folder->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    name = _folder->filePath(QStringLiteral("channel"));
#endif
    _server = new QLocalServer(this);
    _server->setSocketOptions(QLocalServer::UserAccessOption);
    _server->setMaxPendingConnections(1);
    connect(_server, &QLocalServer::newConnection, this, &ShellChannel::_accept);
    if (!_server->listen(name)) {
        _error = tr("Cannot open the shell's channel: %1").arg(_server->errorString());
        close();
        return false;
    }
    return true;
}

QString ShellChannel::address() const
{
    return _server ? _server->fullServerName() : QString();
}

bool ShellChannel::is_connected() const
{
    return _socket && _socket->state() == QLocalSocket::ConnectedState && !_failed;
}

void ShellChannel::close()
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
    _prompt.clear();
}

bool ShellChannel::send_line(const QString &text)
{
    if (!is_connected() || _prompt.isEmpty())
        return false;
    _prompt.clear();
    const QByteArray json = QJsonDocument(QJsonObject{{QStringLiteral("command"), QStringLiteral("line")},
                                                      {QStringLiteral("text"), text}})
                                .toJson(QJsonDocument::Compact);
    _socket->write(json + '\n');
    _socket->flush();
    return true;
}

void ShellChannel::_accept()
{
    while (_server && _server->hasPendingConnections()) {
        QLocalSocket *socket = _server->nextPendingConnection();
        if (_socket) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        _socket = socket;
        connect(_socket, &QLocalSocket::readyRead, this, &ShellChannel::_read);
        connect(_socket, &QLocalSocket::disconnected, this, [this] {
            _prompt.clear();
            emit disconnected();
        });
    }
    // One runner, one connection: nobody else gets to connect, and the socket file goes away.
    if (_socket && _server)
        _server->close();
}

void ShellChannel::_read()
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
            _fail(tr("a message from the runner is too long"));
            return;
        }
        _handle_line(_buffer.mid(start, end - start));
        start = end + 1;
    }
    if (_failed)
        return;
    _buffer.remove(0, start);
    if (_buffer.size() > MAX_LINE_BYTES)
        _fail(tr("a message from the runner is too long"));
}

void ShellChannel::_handle_line(const QByteArray &line)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        _fail(tr("the runner sent something that is not a message"));
        return;
    }
    const QJsonObject object = document.object();
    const QString event = object.value(QLatin1StringView("event")).toString();
    if (_peer_pid == 0 && event != QLatin1String("hello")) {
        _fail(tr("the runner did not introduce itself"));
        return;
    }
    if (event == QLatin1String("hello")) {
        const auto protocol = int_field(object, QLatin1StringView("protocol"));
        const auto pid = int_field(object, QLatin1StringView("pid"));
        if (_peer_pid != 0 || !protocol || *protocol != PROTOCOL_VERSION || !pid || *pid <= 0) {
            _fail(tr("the runner's greeting is not understood"));
            return;
        }
        _peer_pid = *pid;
        emit connected(_peer_pid);
    } else if (event == QLatin1String("ended")) {
        const auto code = int_field(object, QLatin1StringView("exit_code"));
        const QJsonValue shell = object.value(QLatin1StringView("shell"));
        if (!code || !shell.isBool()) {
            _fail(tr("the runner sent a message that is not understood"));
            return;
        }
        emit program_ended(*code, shell.toBool());
    } else if (event == QLatin1String("globals")) {
        const QJsonValue variables = object.value(QLatin1StringView("variables"));
        if (!variables.isArray()) {
            _fail(tr("the runner sent variables that are not understood"));
            return;
        }
        QList<DebugVariable> list;
        for (const QJsonValue &entry : variables.toArray()) {
            const auto variable = parse_variable(entry);
            if (!variable) {
                _fail(tr("the runner sent variables that are not understood"));
                return;
            }
            list.append(*variable);
        }
        emit globals_changed(list);
    } else if (event == QLatin1String("prompt")) {
        const QString text = object.value(QLatin1StringView("text")).toString();
        if (text != QLatin1String(">>> ") && text != QLatin1String("... ")) {
            _fail(tr("the runner sent a prompt that is not understood"));
            return;
        }
        _prompt = text;
        emit prompt_ready(text);
    } else {
        _fail(tr("the runner sent an unknown message"));
    }
}

void ShellChannel::_fail(const QString &message)
{
    _failed = true;
    _prompt.clear();
    _buffer.clear();
    emit protocol_error(message);
    if (_socket)
        _socket->abort();
}

} // namespace ostrel
